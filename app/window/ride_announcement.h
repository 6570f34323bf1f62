// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"

#include <QString>

class QObject;
class WindowModel;

// What a screen reader is told of a ride, once a moment, not every frame: at the end of
// either ride and at each step of the stepwise ride, the time and the numbers the number
// boxes show.

// Whether a write to the model is such a moment: "次" or the start button enabled again.
bool IsRideMoment(const WindowModel& form, const Control& control, Property property);

// What is said then, e.g. "時間 20 秒、数１ 800、数２ 0"; a number box that shows no
// number is left out.
QString RideMomentText(const WindowModel& form);

// Announces `text` for `object` to assistive technology, where Qt can.
void Announce(QObject& object, const QString& text);
