// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson_program.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <initializer_list>

// Presses a learner makes in the gaps where nothing is dispatched, to check that a press
// made on a control that is disabled reaches it never, and one made after the control is
// enabled again counts, however soon. `press` makes one press and release of the given
// control, through whichever input path the test drives.
enum class Press {
    Mouse,
    DoubleClick,  // the second press of a double click, which Qt passes on as its own event
    Space,
    Return,
};

inline bool IsKey(Press press) {
    return press == Press::Space || press == Press::Return;
}

class GateProbe final : public QObject {
  public:
    using PressOn = std::function<void(QWidget& control, Press press)>;

    GateProbe(LessonProgram& program, Press press, PressOn pressOn)
        : program_(program), press_(press), pressOn_(std::move(pressOn)) {}

    // The stepwise ride, "次" pressed at each step: kWhileDrawing while the step draws and
    // "次" is disabled, then again once that press has been dispatched, where only the
    // second may end the wait; kAtEnabling at the very moment "次" is enabled, where it must.
    enum Moment { kWhileDrawing, kAtEnabling };
    void DuringEachStep(Moment moment) {
        next_ = program_.window.WidgetFor(program_.form.nextButton);
        atEnabling_ = moment == kAtEnabling;
        next_->installEventFilter(this);
        connect(static_cast<QPushButton*>(next_), &QPushButton::clicked, this, [this] {
            ++clicks_;
            if (strayOnItsWay_) {
                ++carriedOver_;  // the wait ended on a press made while "次" was disabled
            }
        });
    }

    // The continuous ride: "スタート" is pressed while the last frame draws (the end test
    // fires, so no pause follows), then again once that press has been dispatched.
    void DuringTheLastFrame() {
        start_ = program_.window.WidgetFor(program_.form.startButton);
        start_->installEventFilter(this);
        auto* remaining =
            static_cast<QLineEdit*>(program_.window.WidgetFor(program_.form.remainingBox));
        connect(remaining, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (text == QLatin1String("0") && !start_->isEnabled()) {
                strayOnItsWay_ = true;
                pressOn_(*start_, press_);
            }
        });
    }

    int Clicks() const { return clicks_; }
    int CarriedOver() const { return carriedOver_; }
    int StraysDispatched() const { return straysDispatched_; }
    // The scene as it was when the stray press of "スタート" had been dispatched.
    bool ResetByStray() const { return resetByStray_; }
    bool SecondPressMade() const { return secondPressMade_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == next_ && event->type() == QEvent::EnabledChange) {
            if (!next_->isEnabled() && !atEnabling_) {
                strayOnItsWay_ = true;
                pressOn_(*next_, press_);  // the step is drawing
            } else if (next_->isEnabled() && atEnabling_) {
                pressOn_(*next_, press_);  // after the gate has seen it enabled
            }
        }
        const bool release = event->type() == QEvent::MouseButtonRelease ||
                             (event->type() == QEvent::KeyRelease && IsKey(press_));
        if (release && strayOnItsWay_ && (watched == next_ || watched == start_)) {
            // The stray press is being dispatched now; look and press again once it is.
            QTimer::singleShot(0, this, [this, control = static_cast<QWidget*>(watched)] {
                if (!strayOnItsWay_) {
                    return;
                }
                strayOnItsWay_ = false;
                ++straysDispatched_;
                if (control == start_) {
                    resetByStray_ =
                        program_.form.startButton.Caption() != QStringLiteral("もう１度");
                    secondPressMade_ = true;
                }
                pressOn_(*control, press_);
            });
        }
        return false;
    }

  private:
    LessonProgram& program_;
    Press press_;
    PressOn pressOn_;
    QWidget* next_ = nullptr;
    QWidget* start_ = nullptr;
    bool atEnabling_ = false;
    bool strayOnItsWay_ = false;
    bool resetByStray_ = false;
    bool secondPressMade_ = false;
    int clicks_ = 0;
    int carriedOver_ = 0;
    int straysDispatched_ = 0;
};

// The moments a stray press is made at, each with every way of pressing the test has.
enum class GateScenario { WhileNextDraws, AtTheMomentNextIsEnabled, StartDuringTheLastFrame };

inline void AddGateScenarios(std::initializer_list<Press> presses) {
    QTest::addColumn<GateScenario>("scenario");
    QTest::addColumn<Press>("press");
    const std::pair<GateScenario, const char*> scenarios[] = {
        {GateScenario::WhileNextDraws, "press while next draws does not end the wait"},
        {GateScenario::AtTheMomentNextIsEnabled, "press at the moment next is enabled counts"},
        {GateScenario::StartDuringTheLastFrame,
         "press of start during the last frame does not reset"},
    };
    const auto name = [](Press press) {
        switch (press) {
            case Press::Mouse:
                return "mouse";
            case Press::DoubleClick:
                return "double click";
            case Press::Space:
                return "space";
            case Press::Return:
                return "enter";
        }
        return "";
    };
    for (const auto& [scenario, what] : scenarios) {
        for (const Press press : presses) {
            QTest::addRow("%s, %s", what, name(press)) << scenario << press;
        }
    }
}

// Runs one scenario on a shown program: `click` presses a ride's button to begin, `pressOn`
// makes the stray presses, both through the test's input path.
inline void RunGateScenario(LessonProgram& program, GateScenario scenario, Press press,
                            const GateProbe::PressOn& pressOn,
                            const std::function<void(QWidget&)>& click) {
    WindowModel& form = program.form;
    if (scenario == GateScenario::StartDuringTheLastFrame) {
        // -W with its number: the end test fires on the last frame and writes "0".
        form.QuantityBox(1).SetValue(1);
        form.numbersSwitch.SetValue(1);
        QCOMPARE(form.QuantityBox(1).Value(), std::int16_t(1));
        GateProbe probe(program, press, pressOn);
        probe.DuringTheLastFrame();
        click(*program.window.WidgetFor(form.startButton));
        QTRY_VERIFY_WITH_TIMEOUT(probe.SecondPressMade(), 60000);
        QVERIFY2(!probe.ResetByStray(), "the press made during the last frame reset the scene");
        // The second press, made once "もう１度" is there, resets the scene.
        QTRY_COMPARE_WITH_TIMEOUT(form.startButton.Caption(), QStringLiteral("スタート"), 5000);
        return;
    }
    GateProbe probe(program, press, pressOn);
    const bool whileDrawing = scenario == GateScenario::WhileNextDraws;
    probe.DuringEachStep(whileDrawing ? GateProbe::kWhileDrawing : GateProbe::kAtEnabling);
    click(*program.window.WidgetFor(form.stepButton));
    QTRY_VERIFY_WITH_TIMEOUT(!form.nextButton.Visible() && probe.Clicks() > 0, 60000);
    if (whileDrawing) {
        // Every wait ended on the second press alone.
        QCOMPARE(probe.CarriedOver(), 0);
        QVERIFY(probe.StraysDispatched() > 10);
        QCOMPARE(probe.Clicks(), probe.StraysDispatched());
    } else {
        QVERIFY(probe.Clicks() > 10);  // the ride went on, one press a step
    }
    QCOMPARE(form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
}
