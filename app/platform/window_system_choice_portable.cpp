// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "window_system_choice.h"

// One window system per desktop elsewhere: Qt's own choice is the one.
void ChooseWindowSystem() {}
