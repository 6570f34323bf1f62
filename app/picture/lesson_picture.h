// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

class QWidget;

// The lesson window's whole client area as it is at this moment, drawn at `times` the
// device resolution it is shown at: 1 gives the very pixels of the screen; more draws
// every control, text, line and picture anew at that resolution (for printing), never a
// smaller picture scaled up. `zoom` is the lesson's zoom on its screen now. The image's
// device pixel ratio says what it was drawn at.
QImage LessonPicture(QWidget& window, double zoom, int times);
