// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Clicks "１秒毎スタート" (`stepButton`), whose click runs the whole ride and returns at its
// end, and every 10 ms meanwhile calls `hand` with whether the ride waits for "次" (`next`
// shown and enabled): the test's hand on the window during a stepwise ride.
inline void RideStepwise(QWidget* stepButton, QWidget* next,
                         const std::function<void(bool waiting)>& hand) {
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer,
                     [&] { hand(next->isVisible() && next->isEnabled()); });
    timer.start();
    QTest::mouseClick(stepButton, Qt::LeftButton);
    timer.stop();
}
