#pragma once

#include "lesson_program.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Presses a learner makes in the gaps where nothing is dispatched, to check that a press
// made on a control that is disabled reaches it never, and one made after the control is
// enabled again counts, however soon. `press` makes one press and release of the given
// control, through whichever input path the test drives.
enum class Press { Mouse, Space, Return };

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
                             (event->type() == QEvent::KeyRelease && press_ != Press::Mouse);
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
