// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The probes' two clocks, in microseconds: the CPU time of the whole process (all its
// threads), and the steady clock a ride's wall time is read from.
std::int64_t ProcessCpuMicroseconds();
std::int64_t SteadyMicroseconds();
