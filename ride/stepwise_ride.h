// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

class EventPump;
class RideObserver;
class WindowModel;

// Press handler of "１秒毎スタート": the run toggle, then the ride in 20 steps of one
// second, each after the first released by a press of "次". `observer`, when given, is told
// the scene at rest, each step's numbers and the reset.
void StepButtonClick(WindowModel& form, EventPump& pump, RideObserver* observer = nullptr);
