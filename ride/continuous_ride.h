#pragma once

class EventPump;
class WindowModel;
class TickCounter;

// Press handler of "スタート": the run toggle, then the ride as 578 frames paced 10 ms
// apart, the time counting up in tenths of a second.
void StartButtonClick(WindowModel& form, EventPump& pump, TickCounter& counter);
