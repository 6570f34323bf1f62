#pragma once

#include "event_pump.h"

#include <QObject>

#include <functional>
#include <utility>

class QSocketNotifier;
class QTimer;

// The window system's event pump. Rest() blocks in Qt's event dispatcher until an event
// comes or a kernel timer with sub-millisecond precision fires, so waits between pumps
// leave the processor idle instead of spinning. Where that timer cannot be made, a Qt
// timer of whole milliseconds wakes it instead: coarser, but a rest all the same.
class QtEventPump final : public QObject, public EventPump {
    Q_OBJECT
  public:
    enum class RestTimer { Kernel, Portable };  // Portable: as if the kernel's were missing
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
    void Disarm();
    void RestOnQtTimer(std::chrono::nanoseconds atMost);

    int timerFd_ = -1;
    QTimer* portable_ = nullptr;  // only without the kernel's timer
    QSocketNotifier* wake_ = nullptr;
    bool fired_ = false;  // the timer of this rest has gone off and been read
    bool ended_ = false;
    std::function<void()> beforePump_;
};
