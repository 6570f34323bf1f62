// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "event_pump.h"
#include "tick_counter.h"

#include <cstdint>
#include <functional>

// A counter that moves on `step` milliseconds at every reading, so a ride's pauses end
// without any real waiting and only the program's own work is timed.
class LeapingCounter final : public TickCounter {
  public:
    explicit LeapingCounter(std::uint32_t step) : step_(step) {}

    std::uint32_t GetTickCount() override {
        const std::uint32_t reading = now_;
        now_ += step_;
        return reading;
    }
    std::chrono::nanoseconds UntilPast(std::uint32_t) override {
        return std::chrono::nanoseconds(0);
    }

  private:
    std::uint32_t now_ = 0;
    std::uint32_t step_;
};

// A pump with no window system behind it; onPump stands in for the learner.
class SilentPump final : public EventPump {
  public:
    void PumpEvents() override {
        if (onPump) {
            onPump();
        }
    }
    void Rest(std::chrono::nanoseconds) override {}
    bool ProgramEnded() const override { return false; }

    std::function<void()> onPump;
};
