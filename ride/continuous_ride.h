#pragma once

class EventPump;
class Form1;
class TickCounter;

// Press handler of "スタート": the run toggle, then the ride as 578 frames paced 10 ms
// apart, the time counting up in tenths of a second.
void Cmdスタート_Click(Form1& form, EventPump& pump, TickCounter& counter);
