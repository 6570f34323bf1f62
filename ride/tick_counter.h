// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>

// Milliseconds since some fixed start, unsigned 32-bit, wrapping after 2^32 ms like the
// platform's counter since system start.
class TickCounter {
  public:
    virtual std::uint32_t GetTickCount() = 0;

    // How long until the counter reads something other than `reading`; zero when it
    // already does. Waits rest at most this long, plus the whole steps they know are
    // still to come before their end, before they read it again.
    virtual std::chrono::nanoseconds UntilPast(std::uint32_t reading) = 0;

  protected:
    ~TickCounter() = default;
};

// The real counter: the monotonic clock in milliseconds, truncated to 32 bits.
class MonotonicTickCounter final : public TickCounter {
  public:
    std::uint32_t GetTickCount() override;
    std::chrono::nanoseconds UntilPast(std::uint32_t reading) override;
};
