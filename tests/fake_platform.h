#pragma once

#include "event_pump.h"
#include "tick_counter.h"

#include <cstdint>
#include <functional>

// A counter that advances by a fixed step at every reading after the first.
class SteppingCounter final : public TickCounter {
  public:
    explicit SteppingCounter(std::uint32_t start = 0, std::uint32_t step = 1)
        : now_(start), step_(step) {}

    std::uint32_t GetTickCount() override {
        ++readings;
        const std::uint32_t reading = now_;
        now_ += step_;
        return reading;
    }
    std::chrono::nanoseconds UntilPast(std::uint32_t) override {
        return std::chrono::milliseconds(1);
    }

    int readings = 0;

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
    void Rest(std::chrono::nanoseconds) override { ++rests; }
    bool ProgramEnded() const override { return ended; }

    std::function<void(int pump)> onPump;
    int pumps = 0;
    int rests = 0;
    bool ended = false;
};
