#include "qt_event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

QtEventPump::QtEventPump() {
    timerFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd_ >= 0) {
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
    if (ended_ || atMost.count() <= 0 || dispatcher == nullptr || timerFd_ < 0) {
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
