// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cmath>

// The one place where the control model's twips meet the screen: 15 twips a pixel at
// the design resolution, each position drawn at the nearest whole pixel.
constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

inline QRect PixelRect(double left, double top, double width, double height) {
    return QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)),
                 QPoint(TwipsToPixels(left + width) - 1, TwipsToPixels(top + height) - 1));
}

// What the window paints itself lands on the nearest device pixel, in logical pixels:
// at a device pixel ratio of 1 exactly the whole pixels above, on a finer screen a finer
// grid, so the twips keep their places against the pictures as both scale up.
inline double TwipsToGrid(double twips, double dpr) {
    return std::floor(twips / kTwipsPerPixel * dpr + 0.5) / dpr;
}

inline QPointF GridPoint(double x, double y, double dpr) {
    return QPointF(TwipsToGrid(x, dpr), TwipsToGrid(y, dpr));
}

inline QRectF GridRect(double left, double top, double width, double height, double dpr) {
    return QRectF(GridPoint(left, top, dpr), GridPoint(left + width, top + height, dpr));
}
