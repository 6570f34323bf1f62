#pragma once

#include "event_pump.h"

#include <QObject>

class QSocketNotifier;

// The window system's event pump. Rest() blocks in Qt's event dispatcher until an event
// comes or a kernel timer with sub-millisecond precision fires, so waits between pumps
// leave the processor idle instead of spinning.
class QtEventPump final : public QObject, public EventPump {
    Q_OBJECT
  public:
    QtEventPump();
    ~QtEventPump() override;

    void PumpEvents() override;
    void Rest(std::chrono::nanoseconds atMost) override;
    bool ProgramEnded() const override { return ended_; }

    // The program is ending: no ride pumps or draws any more.
    void EndProgram() { ended_ = true; }

  private:
    void Disarm();

    int timerFd_ = -1;
    QSocketNotifier* wake_ = nullptr;
    bool fired_ = false;  // the timer of this rest has gone off and been read
    bool ended_ = false;
};
