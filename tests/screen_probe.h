#pragma once

#include <QColor>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

// Reads back what the X server shows of a window, in the window's own pixels.
inline QImage GrabShown(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A colour as the learner sees it, within what smoothing and JPEG leave of it.
inline bool LooksLike(QColor actual, QColor expected, int tolerance = 24) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// How many pixels of `picture` differ from what the shot shows with its top-left corner
// at `corner`, leaving out a margin of `inset` pixels all round.
inline int DifferingPixels(const QImage& shot, QPoint corner, const QImage& picture,
                           int inset = 0) {
    int differing = 0;
    for (int y = inset; y < picture.height() - inset; ++y) {
        for (int x = inset; x < picture.width() - inset; ++x) {
            differing +=
                !LooksLike(shot.pixelColor(corner + QPoint(x, y)), picture.pixelColor(x, y), 8);
        }
    }
    return differing;
}

inline QString Describe(QColor c) {
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
