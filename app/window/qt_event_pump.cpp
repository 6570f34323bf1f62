// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "qt_event_pump.h"

#include "wake_timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <cstdint>

namespace {

// Qt's precise timer, in whole milliseconds rounded up: a rest of none would be no rest
// at all.
class QtWakeTimer final : public WakeTimer {
  public:
    QtWakeTimer() {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &WakeTimer::Fired);
    }
    void Start(std::chrono::nanoseconds after) override {
        const std::int64_t ms = (after.count() + 999999) / 1000000;
        timer_.start(static_cast<int>(ms));
    }
    void Stop() override { timer_.stop(); }

  private:
    QTimer timer_;
};

}  // namespace

QtEventPump::QtEventPump(RestTimer timer) {
    if (timer == RestTimer::Kernel) {
        wake_ = MakeSystemWakeTimer();
    }
    if (wake_ == nullptr) {
        // Without a timer of some kind a pause would pump without a break and keep a
        // processor busy the whole ride.
        wake_ = std::make_unique<QtWakeTimer>();
    }
    connect(wake_.get(), &WakeTimer::Fired, this, [this] { fired_ = true; });
}

QtEventPump::~QtEventPump() = default;

void QtEventPump::PumpEvents() {
    if (!ended_) {
        if (beforePump_) {
            beforePump_();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void QtEventPump::Rest(std::chrono::nanoseconds atMost) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (ended_ || atMost.count() <= 0 || dispatcher == nullptr) {
        return;
    }
    fired_ = false;
    wake_->Start(atMost);
    // QCoreApplication::processEvents() would drop WaitForMoreEvents; the dispatcher
    // itself blocks until the timer or another event wakes it.
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!fired_) {
        wake_->Stop();  // woken by an event first: the timer must not wake a later rest
    }
}
