// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "monkey_hand.h"
#include "monkey_ride_watch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <random>
#include <string>

struct LessonProgram;

struct MonkeySettings {
    std::uint64_t seed = 0;
    int seconds = 30;
    bool verbose = false;  // every action printed as it is sent
};

// Thirty impatient learners in one: from a timer, inside whatever event loop runs (the
// application's, or a ride's nested pumps), it looks at the program and then sends one
// random action through the X server. It also looks before every event the window system
// delivers. The first look that fails ends the process at once with status 1.
class Monkey final : public QObject {
    Q_OBJECT
  public:
    Monkey(LessonProgram& program, XSession& x, XSession::Window window,
           const MonkeySettings& settings);
    ~Monkey() override;

    void Start();  // before QApplication::exec()

    // After exec() has returned: the summary, and the status for main.
    int Finish(int execResult);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Tick();
    void Look();
    bool IsKeyForEnd(QObject* watched, QEvent* event) const;
    Phase PhaseNow() const;
    [[noreturn]] void Fail(const std::string& what) const;

    LessonProgram& program_;
    MonkeySettings settings_;
    MonkeyHand hand_;
    RideWatch rides_;
    std::mt19937 generator_;
    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer sinceEnd_;
    bool endPressed_ = false;
    long events_ = 0;
    long looks_ = 0;
    long heldBack_ = 0;
    std::deque<std::string> recent_;  // the latest actions, for a failure report
};
