// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The icon every window of the program carries (taskbars, Alt+Tab): the one installed in
// the icon theme under the desktop entry's icon name, or else the same pictures built
// into the program, so a run from the build folder shows the figure too.
QIcon LessonWindowIcon();

class QWidget;

// Gives the program's windows that icon once `window` has painted its first frame.
void GiveIconAfterFirstPaint(QWidget& window);
