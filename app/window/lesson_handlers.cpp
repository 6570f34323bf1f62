// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_handlers.h"

#include "continuous_ride.h"
#include "lesson_window.h"
#include "number_box.h"
#include "paced_wait.h"
#include "qt_event_pump.h"
#include "stepwise_ride.h"
#include "window_model.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

void ConnectHandlers(LessonWindow& window, WindowModel& form, QtEventPump& pump,
                     TickCounter& counter, const std::function<void()>& keep,
                     RideObserver* observer) {
    const auto button = [&window](const Control& c) {
        return static_cast<QPushButton*>(window.WidgetFor(c));
    };
    QObject::connect(
        button(form.startButton), &QPushButton::clicked, &window,
        [&form, &pump, &counter, observer] { StartButtonClick(form, pump, counter, observer); });
    QObject::connect(button(form.stepButton), &QPushButton::clicked, &window,
                     [&form, &pump, observer] { StepButtonClick(form, pump, observer); });
    QObject::connect(button(form.nextButton), &QPushButton::clicked, &window,
                     [&form] { NextButtonClick(form); });
    QObject::connect(button(form.endButton), &QPushButton::clicked, &window,
                     [&window, &pump, &keep] { EndProgram(window, pump, keep); });
    window.WhenClosed([&window, &pump, &keep] { EndProgram(window, pump, keep); });
    for (Control& control : form.Controls()) {
        QWidget* widget = window.WidgetFor(control);
        Control* model = &control;
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // Every way a box is ticked (a click, Space, assistive technology's Toggle)
            // changes its value first; the model then runs the box's click handler, which
            // may clear this very box again. A box the model clears is unticked on the
            // screen too, and the value it writes back is the model's own: nothing runs
            // twice.
            QObject::connect(box, &QCheckBox::toggled, &window,
                             [model](bool checked) { model->SetValue(checked ? 1 : 0); });
        } else if (auto* edit = qobject_cast<NumberBox*>(widget)) {
            QObject::connect(edit, &QLineEdit::textEdited, &window,
                             [model](const QString& text) { model->SetText(text); });
        }
    }
}

void EndProgram(LessonWindow& window, QtEventPump& pump, const std::function<void()>& keep) {
    if (pump.ProgramEnded()) {
        return;
    }
    pump.EndProgram();
    // The one way out (終了, the window closed, an ending signal): what the program keeps
    // is written here, while the window still shows how the teacher left it.
    if (keep) {
        keep();
    }
    window.hide();
    QCoreApplication::exit(0);
}
