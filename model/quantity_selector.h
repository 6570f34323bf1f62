// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

class WindowModel;

// Click handler of the Check array: a toggle of one pair's box clears the other two
// pairs. Clearing a checked box runs that box's handler nested inside the write.
void QuantityBoxClick(WindowModel& form, std::int16_t index);
