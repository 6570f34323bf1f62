// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>

// Installs Qt's own translation (qtbase_*.qm in Qt's translations folder) for the locale,
// the user's by default, so that what Qt itself writes (a number box's context menu) reads
// in the user's language; the lesson's own texts are not Qt's and stay as they are. False
// when Qt has no translation for it (English needs none) or it is not installed. Once,
// at start-up.
bool InstallQtTranslation(const QLocale& locale = QLocale());

// Whether the user's locale asks for Japanese first (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// as the translation above is chosen: for the program's own texts around the lesson that
// come in two languages (--help). Needs no application object.
bool JapaneseLocale();
