// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QTest>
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

// The window's colours at rest and where each shows, as a test's rows (columns "pixel" and
// "colour"): the same on every screen the tests look at.
inline void AddRestColours() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("Line1 magenta stroke") << QPoint(164, 320) << QColor(255, 0, 255);
    QTest::addRow("Line2 green stroke") << QPoint(164, 336) << QColor(0, 255, 0);
    QTest::addRow("Line3 cyan stroke") << QPoint(164, 352) << QColor(0, 255, 255);
    QTest::addRow("start button light orange") << QPoint(22, 12) << QColor(255, 192, 128);
    QTest::addRow("stepwise button yellow") << QPoint(22, 60) << QColor(255, 255, 0);
    QTest::addRow("end button light cyan") << QPoint(20, 108) << QColor(128, 255, 255);
    QTest::addRow("W box pale yellow") << QPoint(54, 326) << QColor(255, 255, 192);
    QTest::addRow("number box 1 pale red") << QPoint(212, 332) << QColor(255, 192, 192);
    QTest::addRow("number box 2 pale green") << QPoint(276, 332) << QColor(192, 255, 192);
    QTest::addRow("time display light cyan") << QPoint(345, 45) << QColor(128, 255, 255);
    QTest::addRow("sky") << QPoint(600, 20) << QColor(255, 255, 255);
    QTest::addRow("triangle") << QPoint(700, 280) << QColor(254, 174, 201);
}
