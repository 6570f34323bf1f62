// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson_program.h"
#include "screen_probe.h"
#include "wait_until.h"

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtTest>

// How every in-process X test starts: the application on the real X server, and a new
// program whose window is shown, active and on the screen as it paints itself.

// The application-wide set-up on the X server: empty when done, otherwise why not.
inline QString PrepareOnX() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return QStringLiteral("these tests need a real X server (DISPLAY)");
    }
    PrepareApplication();
    return QString();
}

// Empty when the screen shows exactly what painting the window whole gives; otherwise
// where not.
inline QString DifferenceFromWhole(QWidget& window) {
    const QImage shown = GrabShown(window);
    const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != whole.size()) {
        return QStringLiteral("the screen shows another size");
    }
    if (shown == whole) {
        return QString();
    }
    int pixels = 0;
    QRect around;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF)) {
                ++pixels;
                around |= QRect(x, y, 1, 1);
            }
        }
    }
    return QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
        .arg(pixels)
        .arg(around.x())
        .arg(around.y())
        .arg(around.width())
        .arg(around.height());
}

// Shows the program's window, makes it the active one (keys go to it: there is no window
// manager) and waits until the screen shows it whole. Empty when it does, otherwise what
// did not happen.
inline QString ShowOnScreen(LessonProgram& program) {
    LessonWindow& window = program.window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return QStringLiteral("the lesson window was not exposed");
    }
    if (!QTest::qWaitForWindowActive(&window)) {
        return QStringLiteral("the lesson window did not become active");
    }
    if (!WaitUntil([&window] { return DifferenceFromWhole(window).isEmpty(); })) {
        return QStringLiteral("the screen never showed the window whole: ") +
               DifferenceFromWhole(window);
    }
    return QString();
}
