// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "wake_timer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace {

// A timerfd: the dispatcher sees its descriptor become readable at the time it was set
// to, to the microsecond, where a Qt timer would round the rest to whole milliseconds.
class TimerFdWakeTimer final : public WakeTimer {
  public:
    explicit TimerFdWakeTimer(int fd) : fd_(fd), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] {
            Clear();
            emit Fired();
        });
    }
    ~TimerFdWakeTimer() override {
        notifier_.setEnabled(false);
        close(fd_);
    }
    TimerFdWakeTimer(const TimerFdWakeTimer&) = delete;
    TimerFdWakeTimer& operator=(const TimerFdWakeTimer&) = delete;

    void Start(std::chrono::nanoseconds after) override {
        itimerspec due{};
        due.it_value.tv_sec = static_cast<time_t>(after.count() / 1000000000);
        due.it_value.tv_nsec = static_cast<long>(after.count() % 1000000000);
        timerfd_settime(fd_, 0, &due, nullptr);
    }

    void Stop() override {
        itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
        Clear();  // gone off already but not read: it would wake the next rest at once
    }

  private:
    void Clear() {
        std::uint64_t expirations = 0;
        // Reading clears the readiness; nothing else is to be done with it.
        [[maybe_unused]] const ssize_t n = read(fd_, &expirations, sizeof expirations);
    }

    int fd_;
    QSocketNotifier notifier_;
};

}  // namespace

std::unique_ptr<WakeTimer> MakeSystemWakeTimer() {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;  // an older or a restricted kernel
    }
    return std::make_unique<TimerFdWakeTimer>(fd);
}
