// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QScreen;

// How the kept view names the screen the lesson was on: by the screen's name, and where
// screens share a name (an X server's several screens are all "screen" under Xvfb, and
// some drivers name two monitors of one model alike) by its order among them in Qt's list
// of screens: the first keeps the plain name, the next "screen (2)", and so on.
QString KeptScreenName(const QScreen& screen);

// The screen kept under `name`, or nullptr when none is now (a monitor taken away).
QScreen* KeptScreen(const QString& name);
