// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineF>
#include <QRectF>

// How far the window's lines colour the pixels round them, in logical pixels: the one
// definition for the layer that draws and wipes a line and for the repaint that must
// cover it before and after a move.

// Every line of the window is drawn this wide.
constexpr double kLinePixels = 5;

// A line goes through pixel centres, this far right of and below its ends on the pixel
// grid, so that a level line covers whole pixel rows.
constexpr double kToPixelCentres = 0.5;

// One device pixel, the most a line's smoothing reaches beyond its pen, in logical pixels
// at `ratio` device pixels a logical pixel; never less than one, as at 1. Below 1 a device
// pixel is more than a logical one, and so is the smoothing.
constexpr double DevicePixelReach(double ratio) {
    return ratio < 1 ? 1 / ratio : 1;
}

// How far from the middle of a line `width` wide its colour may go: half the pen and a
// device pixel of smoothing.
constexpr double LineInkReach(double width, double ratio) {
    return width / 2 + DevicePixelReach(ratio);
}

// How far round a line its pixels are cleared when it is wiped: the ink and a pixel to
// spare, so nothing of the old line is left behind.
constexpr double LineClearReach(double width, double ratio) {
    return LineInkReach(width, ratio) + DevicePixelReach(ratio);
}

// The pixels a repaint covers round a point of a line's ends on the grid, before the
// shift to pixel centres: to the left or top, and to the right or bottom. They are the
// pixels a wipe clears; on the far side the pixel in which the reach ends counts whole,
// as a wipe clears it and a rectangle's far edge would leave it out.
constexpr double LineReachBefore(double ratio) {
    return LineClearReach(kLinePixels, ratio) - kToPixelCentres;
}
constexpr double LineReachAfter(double ratio) {
    return LineClearReach(kLinePixels, ratio) + kToPixelCentres + DevicePixelReach(ratio);
}

// The area a line with these ends on the grid may touch at `ratio`: the rectangle of both
// ends and round it the reach of a point.
inline QRectF LineRepaintArea(const QLineF& ends, double ratio) {
    const double before = LineReachBefore(ratio);
    const double after = LineReachAfter(ratio);
    return QRectF(ends.p1(), ends.p2()).normalized().adjusted(-before, -before, after, after);
}
