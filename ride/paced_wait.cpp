// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "paced_wait.h"

#include "event_pump.h"
#include "tick_counter.h"
#include "window_model.h"

#include <chrono>

void Pause(EventPump& pump, TickCounter& counter, std::int32_t ms) {
    const std::uint32_t start = counter.GetTickCount();
    std::uint32_t latest = start;
    bool pumped = false;
    // Elapsed time modulo 2^32, so one wrap of the counter does not disturb it.
    while (static_cast<std::int64_t>(static_cast<std::uint32_t>(latest - start)) < ms) {
        if (pumped) {
            // Between pumps, rest until an event or the counter is due to reach the end, as
            // a wake at every step of it costs more than a frame. That is known only while
            // the counter still reads `latest`; when a long pump has outlasted that step, it
            // is read again at once.
            const std::chrono::nanoseconds next = counter.UntilPast(latest);
            const std::int64_t elapsed = static_cast<std::uint32_t>(latest - start);
            const std::int64_t skipped = static_cast<std::int64_t>(ms) - 1 - elapsed;
            pump.Rest(next.count() > 0 && skipped > 0 ? next + std::chrono::milliseconds(skipped)
                                                      : next);
        }
        latest = counter.GetTickCount();
        pump.PumpEvents();
        pumped = true;
        if (pump.ProgramEnded()) {
            return;
        }
    }
}

void WaitForNext(WindowModel& form, EventPump& pump) {
    // The flag is first looked at after one pump.
    for (;;) {
        pump.PumpEvents();
        if (pump.ProgramEnded()) {
            return;
        }
        if (form.NextPressed != 0) {
            break;
        }
        // Nothing but an event can set the flag: rest until one comes.
        pump.Rest(std::chrono::milliseconds(100));
    }
    form.NextPressed = 0;
}

void NextButtonClick(WindowModel& form) {
    form.NextPressed = 1;
}
