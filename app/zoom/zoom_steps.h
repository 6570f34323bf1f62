// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The zooms the teacher steps through with Ctrl+plus and Ctrl+minus, on top of the
// screen's own device pixel ratio.
inline constexpr double kZoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

// Bounds of any zoom, a fitted one included: below the smallest nothing can be read, and
// above the largest a picture drawn for it would take more memory than it is worth.
inline constexpr double kSmallestZoom = 0.25;
inline constexpr double kLargestZoom = 8.0;

// The next step above `zoom`, or nothing at the top.
std::optional<double> ZoomStepAbove(double zoom);
// The next step below `zoom`, or nothing at the bottom.
std::optional<double> ZoomStepBelow(double zoom);

// The largest zoom not above `wanted` at which `sizeAtOne` (window-system pixels at zoom
// 1) fits into `room`, rounded down to hundredths so that the window's rounded size fits
// too; never below kSmallestZoom, where a tiny screen gets what it can show.
double FittingZoom(double wanted, QSizeF sizeAtOne, QSize room);

// A zoom the teacher wrote (--scale 1.5) or the settings kept: a number above 0, taken
// down to kLargestZoom, or nothing for anything else (0, negative, not a number).
std::optional<double> ReadZoom(const QString& text);
