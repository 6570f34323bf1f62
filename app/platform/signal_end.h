#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Logging out of the desktop (SIGHUP), the system shutting down (SIGTERM) and Ctrl+C in
// the terminal that started the program (SIGINT) end it the way "終了" does, at rest, in
// a pause or while waiting for "次", instead of killing it with nothing written on the
// way out. The handler only writes the signal into a pipe; the event loop, or the pump
// a ride is in, reads it and calls `end`, so the end runs as an ordinary event.
class SignalEnd final : public QObject {
    Q_OBJECT
  public:
    explicit SignalEnd(std::function<void()> end);
    ~SignalEnd() override;
    SignalEnd(const SignalEnd&) = delete;
    SignalEnd& operator=(const SignalEnd&) = delete;

  private:
    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};
