// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "event_pump.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>

class WakeTimer;

// The window system's event pump. Rest() blocks in Qt's event dispatcher until an event
// comes or a timer of the system's with sub-millisecond precision fires, so waits between
// pumps leave the processor idle instead of spinning. Where the system has no such timer
// (the portable build) or it cannot be made, a Qt timer of whole milliseconds wakes it
// instead: coarser, but a rest all the same.
class QtEventPump final : public QObject, public EventPump {
    Q_OBJECT
  public:
    enum class RestTimer { Kernel, Portable };  // Portable: as if the system's were missing
    explicit QtEventPump(RestTimer timer = RestTimer::Kernel);
    ~QtEventPump() override;

    void PumpEvents() override;
    void Rest(std::chrono::nanoseconds atMost) override;
    bool ProgramEnded() const override { return ended_; }

    // The program is ending: no ride pumps or draws any more.
    void EndProgram() { ended_ = true; }

    // Work to do at the start of every pump, before any event: the window hands over
    // what the ride has drawn since the last one. Empty to stop.
    void BeforeEachPump(std::function<void()> work) { beforePump_ = std::move(work); }

  private:
    std::unique_ptr<WakeTimer> wake_;
    bool fired_ = false;  // the timer of this rest has gone off
    bool ended_ = false;
    std::function<void()> beforePump_;
};
