// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "tick_counter.h"

namespace {

std::chrono::nanoseconds SinceClockStart() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::uint32_t Truncate(std::chrono::nanoseconds t) {
    // Truncation to 32 bits makes it wrap like the platform's counter.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

}  // namespace

std::uint32_t MonotonicTickCounter::GetTickCount() {
    return Truncate(SinceClockStart());
}

std::chrono::nanoseconds MonotonicTickCounter::UntilPast(std::uint32_t reading) {
    const std::chrono::nanoseconds now = SinceClockStart();
    if (Truncate(now) != reading) {
        return std::chrono::nanoseconds(0);
    }
    const auto nextMillisecond =
        std::chrono::duration_cast<std::chrono::milliseconds>(now) + std::chrono::milliseconds(1);
    return nextMillisecond - now;
}
