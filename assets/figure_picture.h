// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

class QPainter;

// The rider standing on a piece of the escalator band, 38 x 64 pixels, drawn with `ratio`
// device pixels a pixel as the background is.
QImage DrawFigurePicture(double ratio = 1.0);
inline constexpr int kFigureWidth = 38;
inline constexpr int kFigureHeight = 64;

// The ride moves the figure along the band at this slope, 63 up for 138 across.
inline constexpr double kFigureRideSlope = 63.0 / 138.0;

// The upper edge of the band piece the rider stands on, in the picture's pixels.
double FigureStripTop(double x);

// The rider alone, in the picture's pixels, over whatever the painter already holds.
void PaintRider(QPainter& painter);
