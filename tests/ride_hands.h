// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson_program.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <utility>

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

// The ride of "スタート" with W and the numbers (clicked on where W is not yet ticked),
// `during` called `afterMs` into it as the ride pumps the event loop; its wall time.
inline qint64 TimedRide(LessonProgram& program, QObject* context, std::function<void()> during,
                        int afterMs) {
    WindowModel& form = program.form;
    if (!form.QuantityBox(0).Value()) {
        QTest::mouseClick(program.window.WidgetFor(form.QuantityBox(0)), Qt::LeftButton);  // W
        QTest::mouseClick(program.window.WidgetFor(form.numbersSwitch), Qt::LeftButton);
    }
    if (during) {
        QTimer::singleShot(afterMs, context, std::move(during));
    }
    QElapsedTimer wall;
    wall.start();
    // The click returns when the ride ends.
    QTest::mouseClick(program.window.WidgetFor(form.startButton), Qt::LeftButton);
    return wall.elapsed();
}
