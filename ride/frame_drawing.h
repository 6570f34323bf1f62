// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

class WindowModel;

// Quantity numbers in the order of the Check boxes: W, -W, H, -H, L, -L (centimetres).
using QuantityNumbers = std::array<std::int32_t, 6>;

// The escalator's sides in centimetres, as the picture labels them, and the seconds a
// ride takes from the foot to the top.
constexpr std::int16_t kAcrossCm = 800;
constexpr std::int16_t kUpCm = 600;
constexpr std::int16_t kBeltCm = 1000;
constexpr std::int16_t kRideSeconds = 20;

// Where the figure stands for ride position P (its Left in twips).
struct RideGeometry {
    std::int32_t top;    // the figure's Top
    double figureX;      // where the lines meet the figure
    double figureLevel;  // the height of the horizontal lines
    double beltLevel;    // the belt under the figure
};
RideGeometry GeometryAt(std::int32_t P);

// Draws one frame: moves the figure, then stretches the line of every checked quantity
// and, with numbers on, places and fills its number box. True when the end test fired:
// the figure has reached the top and the ride is over.
bool DrawFrame(WindowModel& form, std::int32_t P, const QuantityNumbers& N);
