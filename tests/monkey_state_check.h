// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

struct LessonProgram;

// Checks that the window shows the control model exactly (enabled, shown, place, caption,
// check mark, number-box text) and that the model is in a state the lesson allows: boxes
// of two different pairs never checked together, no number box holding more than four
// characters. Empty when everything holds, else what failed.
std::string CheckState(LessonProgram& program);
