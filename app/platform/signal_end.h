// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// First thing in main(), before anything that can wait (the window system's start, the
// settings): the ending signals are caught from then on, and one that comes before the
// lesson's window is there ends it as soon as it is. A hang-up or Ctrl+C the program was
// started ignoring (nohup) stays ignored; a write to a closed pipe is no end either.
// SignalEnd calls it too, for a program that did not.
void CatchEndingSignals();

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
