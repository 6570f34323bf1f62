// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

class WindowModel;

enum class StartButton { Continuous, Stepwise };

// Puts the figure, the lines and the number boxes back into their rest pose.
void ResetScene(WindowModel& form);

// The first steps of a start button's press. True when the scene was at rest and a ride
// begins (both start buttons are then disabled); false when the press only reset it.
bool BeginRide(WindowModel& form, StartButton button);

// The last steps of a press, however the ride ended: finished captions, buttons enabled.
void FinishRide(WindowModel& form, StartButton button);
