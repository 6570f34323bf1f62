// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

// What a ride needs of the window system between frames. The window has a real one;
// tests put in a fake that counts pumps and presses buttons.
class EventPump {
  public:
    // Dispatches every event pending now, each handler run to completion nested inside
    // this call, and returns without waiting for new events.
    virtual void PumpEvents() = 0;

    // Lets the processor rest until an event arrives or `atMost` has passed. The events
    // that end the rest may be dispatched here as well.
    virtual void Rest(std::chrono::nanoseconds atMost) = 0;

    // True once the program has been ended (the end button, or the window closed): a
    // ride that sees it draws nothing more and returns at once.
    virtual bool ProgramEnded() const = 0;

  protected:
    ~EventPump() = default;
};
