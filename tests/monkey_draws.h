// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

// The random numbers of one monkey event. Every event takes the same count from the
// generator, whatever it does with them, so event k sees the same numbers for a seed
// however the timing of the run turns out.
struct Draws {
    std::array<std::uint32_t, 6> r{};

    // r[i] brought into 0..n-1; plain modulo gives the same on every standard library.
    std::uint32_t Below(std::size_t i, std::uint32_t n) const { return r.at(i) % n; }

    static Draws From(std::mt19937& generator) {
        Draws d;
        for (std::uint32_t& v : d.r) {
            v = static_cast<std::uint32_t>(generator());
        }
        return d;
    }
};

// Which numbers an event uses for what.
namespace draw {
constexpr std::size_t kBias = 0;    // a press the phase of the lesson asks for
constexpr std::size_t kAction = 1;  // which action of the general mix
constexpr std::size_t kA = 2;       // the action's own choices
constexpr std::size_t kB = 3;
constexpr std::size_t kC = 4;
constexpr std::size_t kInterval = 5;  // the pause before the next event
}  // namespace draw
