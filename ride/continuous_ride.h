// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "frame_drawing.h"

#include <cstdint>

class EventPump;
class RideObserver;
class WindowModel;
class TickCounter;

// Press handler of "スタート": the run toggle, then the ride as 578 frames paced 10 ms
// apart, the time counting up in tenths of a second. `observer`, when given, is told each
// frame's numbers and the reset.
void StartButtonClick(WindowModel& form, EventPump& pump, TickCounter& counter,
                      RideObserver* observer = nullptr);

// The numbers the ride shows at counter value `i` (468 at the foot to 1045 at the top):
// the distances ridden and still to ride across, up and along the belt, in cm.
QuantityNumbers NumbersAt(std::int16_t i);
