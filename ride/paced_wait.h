// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

class EventPump;
class WindowModel;
class TickCounter;

// Waits `ms` milliseconds of counter time while pumping events; ends with one pump made
// after the reading that reached `ms`. Zero or less returns without pumping.
void Pause(EventPump& pump, TickCounter& counter, std::int32_t ms);

// Pumps events until "次" has been pressed, then clears the flag.
void WaitForNext(WindowModel& form, EventPump& pump);

// Press handler of "次".
void NextButtonClick(WindowModel& form);
