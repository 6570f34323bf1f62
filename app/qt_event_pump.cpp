#include "qt_event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

QtEventPump::QtEventPump(RestTimer timer) {
    if (timer == RestTimer::Kernel) {
        timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    }
    if (timerFd_ < 0) {
        // No timerfd (an older or a restricted kernel): without a timer of some kind a
        // pause would pump without a break and keep a processor busy the whole ride.
        portable_ = new QTimer(this);
        portable_->setSingleShot(true);
        portable_->setTimerType(Qt::PreciseTimer);
        connect(portable_, &QTimer::timeout, this, [this] { fired_ = true; });
    } else {
        wake_ = new QSocketNotifier(timerFd_, QSocketNotifier::Read, this);
        connect(wake_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            // Reading clears the readiness; nothing else is to be done with it.
            [[maybe_unused]] const ssize_t n = read(timerFd_, &expirations, sizeof expirations);
            fired_ = true;
        });
    }
}

QtEventPump::~QtEventPump() {
    if (timerFd_ >= 0) {
        delete wake_;
        close(timerFd_);
    }
}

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
    if (timerFd_ < 0) {
        RestOnQtTimer(atMost);
        return;
    }
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(atMost.count() / 1000000000);
    due.it_value.tv_nsec = static_cast<long>(atMost.count() % 1000000000);
    fired_ = false;
    timerfd_settime(timerFd_, 0, &due, nullptr);
    // QCoreApplication::processEvents() would drop WaitForMoreEvents; the dispatcher
    // itself blocks until the timer or another event wakes it.
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!fired_) {
        Disarm();  // woken by an event first: the timer must not wake a later rest
    }
}

void QtEventPump::Disarm() {
    itimerspec off{};
    timerfd_settime(timerFd_, 0, &off, nullptr);
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t n = read(timerFd_, &expirations, sizeof expirations);
}

void QtEventPump::RestOnQtTimer(std::chrono::nanoseconds atMost) {
    // Whole milliseconds, rounded up: a rest of none would be no rest at all.
    const std::int64_t ms = (atMost.count() + 999999) / 1000000;
    fired_ = false;
    portable_->start(static_cast<int>(ms));
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents |
                                                        QEventLoop::WaitForMoreEvents);
    if (!fired_) {
        portable_->stop();
    }
}
