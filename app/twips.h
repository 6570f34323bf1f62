#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

// The one place where the control model's twips meet the screen: 15 twips a pixel at
// the design resolution, each position drawn at the nearest whole pixel.
constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

inline QPoint PixelPoint(double x, double y) {
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}

inline QRect PixelRect(double left, double top, double width, double height) {
    return QRect(QPoint(TwipsToPixels(left), TwipsToPixels(top)),
                 QPoint(TwipsToPixels(left + width) - 1, TwipsToPixels(top + height) - 1));
}
