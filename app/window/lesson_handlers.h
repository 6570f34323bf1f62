// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class LessonWindow;
class QtEventPump;
class RideObserver;
class TickCounter;
class WindowModel;

// What the learner's presses, toggles and typing do: the start and step buttons run the
// rides, "次" lets the stepwise ride go on, "終了" and closing the window end the
// program, and the check boxes and number boxes write what the learner did to the model.
// Wired once, as the program starts. `keep`, when set by the time the program ends, is
// called on the way out to write what the program keeps for its next start. `observer`, when
// given, is told what the rides compute (the table and graph beside the lesson).
void ConnectHandlers(LessonWindow& window, WindowModel& form, QtEventPump& pump,
                     TickCounter& counter, const std::function<void()>& keep,
                     RideObserver* observer = nullptr);

// Ends the program at once: a ride waiting in a pump sees it and returns without drawing
// more. `keep` as above.
void EndProgram(LessonWindow& window, QtEventPump& pump, const std::function<void()>& keep);
