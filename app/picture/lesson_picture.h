// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QWidget;

// The lesson window's client area as it is at this moment, drawn at `times` the device
// resolution it is shown at: 1 gives the very pixels of the screen, the whole window;
// more draws the lesson itself (`lesson`, in the window's own pixels: in full screen not
// the black around it) anew at that resolution (for printing), every control, text, line
// and picture, never a smaller picture scaled up. `zoom` is the lesson's zoom on its
// screen now. The image's device pixel ratio says what it was drawn at: a resolution that
// would need more memory than a print picture may take is lowered to fit
// (PrintPictureTimes).
QImage LessonPicture(QWidget& window, QRect lesson, double zoom, int times);

// The most memory that drawing and saving a print picture may need.
inline constexpr double kPrintPictureBytes = 512.0 * 1024 * 1024;

// The times the device resolution a print picture of `lessonPixels` (the lesson in
// device pixels as shown) is drawn at: `times`, or lower, to hundredths, so that it needs
// no more than `bytes`; never below 1.
double PrintPictureTimes(QSize lessonPixels, int times, double bytes = kPrintPictureBytes);
