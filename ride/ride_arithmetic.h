// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>
#include <cstdint>

// Nearest integer, a value exactly halfway going to the even neighbour.
inline std::int32_t RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1;
    }
    return static_cast<std::int32_t>(rounded);
}

// The largest integer not above x.
inline std::int32_t FloorToInt(double x) {
    return static_cast<std::int32_t>(std::floor(x));
}
