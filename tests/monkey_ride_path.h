// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cmath>

// Where the figure may stand, worked out here on its own rather than with the program's
// drawing code, so that a slip there cannot hide itself.

enum class RideKind { Continuous, Stepwise };

constexpr float kRestLeft = 4680;
constexpr float kRestTop = 2650;

// The figure's Top on the belt for ride position P (its Left): P * -63 / 138 + 4800 to the
// nearest twip, halves to even (the default rounding mode of nearbyint).
inline float PathTop(float P) {
    return static_cast<float>(std::nearbyint(static_cast<double>(P) * -63.0 / 138.0 + 4800.0));
}

// The positions a ride of this kind draws: every 10 twips from 4680 to 10450 for the
// continuous ride, 4968 + 288 k (k = 0..19) for the stepwise one.
inline bool IsRideStop(RideKind kind, float left) {
    if (left != std::floor(left)) {
        return false;
    }
    const long p = static_cast<long>(left);
    if (kind == RideKind::Continuous) {
        return p >= 4680 && p <= 10450 && p % 10 == 0;
    }
    return p >= 4968 && p <= 4968 + 288 * 19 && (p - 4968) % 288 == 0;
}

// Where a ride that ran to its end leaves the figure.
inline float RideEnd(RideKind kind) {
    return kind == RideKind::Continuous ? 10450.0f : 4968.0f + 288.0f * 19;
}
