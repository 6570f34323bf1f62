// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "event_pump.h"
#include "tick_counter.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// A counter that advances by a fixed step at every reading after the first.
class SteppingCounter final : public TickCounter {
  public:
    explicit SteppingCounter(std::uint32_t start = 0, std::uint32_t step = 1)
        : now_(start), step_(step) {}

    std::uint32_t GetTickCount() override {
        ++readings;
        lastReading = now_;
        now_ += step_;
        return lastReading;
    }
    std::chrono::nanoseconds UntilPast(std::uint32_t) override { return untilPast; }

    int readings = 0;
    std::uint32_t lastReading = 0;  // what the latest GetTickCount returned
    // What UntilPast answers, whatever the reading: how long the counter still shows it.
    std::chrono::nanoseconds untilPast = std::chrono::milliseconds(1);

  private:
    std::uint32_t now_;
    std::uint32_t step_;
};

// A pump that runs a scripted learner at every pump: onPump gets the pump's number,
// counted from 1.
class ScriptedPump final : public EventPump {
  public:
    void PumpEvents() override {
        ++pumps;
        if (onPump) {
            onPump(pumps);
        }
    }
    void Rest(std::chrono::nanoseconds atMost) override { rests.push_back(atMost); }
    bool ProgramEnded() const override { return ended; }

    std::function<void(int pump)> onPump;
    int pumps = 0;
    std::vector<std::chrono::nanoseconds> rests;  // each rest asked for, in order
    bool ended = false;
};
