// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "monkey_draws.h"
#include "monkey_targets.h"
#include "x_session.h"

struct LessonProgram;

// What the lesson is doing, as far as the monkey's choice of action cares.
enum class Phase { Idle, ContinuousRide, StepwiseRide };

// The monkey's hand: turns one event's numbers into one learner's action and sends it as
// real pointer and key events through the X server. The program handles them later, when
// it next pumps events; nothing here waits for that.
class MonkeyHand {
  public:
    MonkeyHand(LessonProgram& program, XSession& x, XSession::Window window);

    // Sends one action and names it. At rest or after a ride a start button is pressed
    // often, during a stepwise ride "次", so that rides of both kinds happen and end.
    const char* Act(const Draws& d, Phase phase);

    // The learner is done: a click on "終了".
    void PressEnd();

  private:
    const char* ActFromMix(const Draws& d);
    const char* PressStart(const Draws& d);
    const char* PressNext(const Draws& d);
    const char* ClickSomething(const Draws& d, int what);
    const char* TypeKeys(const Draws& d, int what);
    void Click(QPoint p, int times = 1);
    void Type(std::uint32_t count, std::uint64_t letters);
    void Paste(std::uint32_t which, bool selectAllFirst);
    const Control& NumberBox(std::uint32_t which) const;

    LessonProgram& program_;
    XSession& x_;
    XSession::Window window_;
    MonkeyTargets targets_;
};
