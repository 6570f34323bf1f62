// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "monkey.h"

#include "lesson_program.h"
#include "monkey_state_check.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kEndGraceMs = 5000;  // how long the program may take to end after "終了"
constexpr std::size_t kRecentKept = 12;

bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

Monkey::Monkey(LessonProgram& program, XSession& x, XSession::Window window,
               const MonkeySettings& settings)
    : program_(program), settings_(settings), hand_(program, x, window), rides_(program.form) {
    std::seed_seq seeds{static_cast<std::uint32_t>(settings.seed),
                        static_cast<std::uint32_t>(settings.seed >> 32)};
    generator_.seed(seeds);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Monkey::Tick);
}

Monkey::~Monkey() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void Monkey::Start() {
    QCoreApplication::instance()->installEventFilter(this);
    clock_.start();
    timer_.start(10);
}

void Monkey::Tick() {
    if (endPressed_) {
        if (sinceEnd_.elapsed() > kEndGraceMs) {
            Fail("the program did not end within 5 s of the press of 終了");
        }
        timer_.start(100);
        return;
    }
    Look();
    if (clock_.elapsed() >= settings_.seconds * 1000LL) {
        hand_.PressEnd();
        endPressed_ = true;
        sinceEnd_.start();
        timer_.start(100);
        return;
    }
    const Draws d = Draws::From(generator_);
    ++events_;
    const char* what = hand_.Act(d, PhaseNow());
    recent_.push_back(std::to_string(events_) + " " + what);
    if (recent_.size() > kRecentKept) {
        recent_.pop_front();
    }
    if (settings_.verbose) {
        std::printf("monkey: %s\n", recent_.back().c_str());
    }
    timer_.start(4 + static_cast<int>(d.Below(draw::kInterval, 12)));
}

bool Monkey::eventFilter(QObject* watched, QEvent* event) {
    if (endPressed_ || !event->spontaneous()) {
        return false;
    }
    if (IsKeyForEnd(watched, event)) {
        ++heldBack_;
        return true;
    }
    // Input as it arrives from the X server, at the window, before any widget has it: only
    // an event pump delivers it, never the middle of a handler's writes (a repaint there
    // sends spontaneous paint events).
    if (watched->isWindowType() && IsInput(event->type())) {
        Look();
    }
    return false;
}

// Space or Return on a focused "終了" would end the lesson early; such keys are kept from
// it. Focus lands there often: disabling the focused start button or "次" moves it on.
bool Monkey::IsKeyForEnd(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    if (watched != program_.window.WidgetFor(program_.form.endButton)) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void Monkey::Look() {
    ++looks_;
    if (!program_.window.isVisible()) {
        Fail("the window went away before the monkey pressed 終了");
    }
    std::string failure = CheckState(program_);
    const std::string rides = rides_.Look();  // always, so that no ride goes uncounted
    if (failure.empty()) {
        failure = rides;
    }
    if (!failure.empty()) {
        Fail(failure);
    }
}

Phase Monkey::PhaseNow() const {
    const std::optional<RideKind> ride = rides_.Running();
    if (!ride) {
        return Phase::Idle;
    }
    return *ride == RideKind::Stepwise ? Phase::StepwiseRide : Phase::ContinuousRide;
}

void Monkey::Fail(const std::string& what) const {
    std::fflush(stdout);
    std::fprintf(stderr, "monkey: FAILED at event %ld (seed %llu): %s\n", events_,
                 static_cast<unsigned long long>(settings_.seed), what.c_str());
    std::fprintf(stderr, "monkey: the latest actions, oldest first:\n");
    for (const std::string& action : recent_) {
        std::fprintf(stderr, "monkey:   %s\n", action.c_str());
    }
    std::fprintf(stderr, "monkey: repeat with MONKEY_SEED=%llu\n",
                 static_cast<unsigned long long>(settings_.seed));
    std::fflush(stderr);
    std::_Exit(1);  // at once: the stack may be deep inside a ride
}

int Monkey::Finish(int execResult) {
    timer_.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    std::printf(
        "monkey: seed %llu, %ld events, %d continuous rides (%d ended), %d stepwise rides "
        "(%d ended), %ld looks, %ld keys kept from 終了\n",
        static_cast<unsigned long long>(settings_.seed), events_,
        rides_.Started(RideKind::Continuous), rides_.Finished(RideKind::Continuous),
        rides_.Started(RideKind::Stepwise), rides_.Finished(RideKind::Stepwise), looks_, heldBack_);
    std::fflush(stdout);
    if (!endPressed_) {
        std::fprintf(stderr, "monkey: the program ended before the monkey pressed 終了\n");
        return 1;
    }
    if (execResult != 0) {
        std::fprintf(stderr, "monkey: the program ended with status %d\n", execResult);
        return execResult;
    }
    if (settings_.seconds >= 20 &&
        (rides_.Started(RideKind::Continuous) == 0 || rides_.Started(RideKind::Stepwise) == 0)) {
        std::fprintf(stderr, "monkey: a kind of ride never happened; the monkey is too shy\n");
        return 1;
    }
    return 0;
}
