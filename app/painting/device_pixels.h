// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

// Why the window draws some of its pixels straight at the device resolution:
//
// On a screen of two or three device pixels a pixel, Qt paints every logical pixel
// through a scaling transform. A picture of logical size is then smoothed pixel by pixel
// at every paint, and a picture already at the device resolution still goes through the
// general transformed fill, which reads and weighs each pixel as if it were scaled. Both
// cost several times a plain copy and grow with the square of the scale. What the window
// paints again and again (the background, the figure, a line's layer, a number box's
// frame) is therefore made once at the device resolution and copied row by row onto the
// device's own pixel grid with the scaling transform set aside, the way Qt copies an
// unscaled picture at the design size. A copy is also the same whatever part of the window
// a paint covers, where smoothing a part depends on where that part's edge falls.

// Copies `source` of `pixels` (device pixels, whatever ratio they were drawn at) onto
// the painter with its top left at `at` (logical pixels, on the device pixel grid),
// within the painter's clipping. Leaves the painter's state as it was.
void CopyDevicePixels(QPainter& painter, const QPointF& at, const QImage& pixels,
                      const QRect& source);

// Begins `painter` on `image` with logical pixels scaled to the image's device pixel ratio.
// Qt 6.8 does so itself at every ratio; Qt 6.4 only above 1, and below it paints an image
// of ratio 0.75 as if it were 1.
void BeginAtImageRatio(QPainter& painter, QImage& image);

// `picture` (logical size) scaled to `ratio` device pixels a pixel and smoothed exactly as
// Qt smooths it when it paints the picture at that ratio; the picture itself at ratio 1.
QImage AtDeviceResolution(const QImage& picture, double ratio);
