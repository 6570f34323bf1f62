// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "screen_cover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The ratios at which a window side of `logical` pixels rounds to `native` pixels (Qt's
// qRound of logical x ratio) and back (qRound of native / ratio): from `low` to `high`.
struct Ratios {
    double low, high;
};
Ratios ExactSide(std::int32_t native, std::int32_t logical) {
    const double n = native;
    const double l = logical;
    return {std::max((n - 0.5) / l, n / (l + 0.5)), std::min((n + 0.5) / l, n / (l - 0.5))};
}

// Looked for among this many window widths at most: the ratios that round exactly are a
// good third of all, so one is always met within a few.
constexpr std::int32_t kWidthsTried = 4096;

}  // namespace

std::optional<ScreenCover> CoverScreenAt(double largest, QSize screen, QSize lesson) {
    if (largest <= 0 || screen.isEmpty() || lesson.isEmpty()) {
        return std::nullopt;
    }
    // The widest ratio first: the fewest window pixels that can round to the screen's.
    const auto first = static_cast<std::int32_t>(std::floor((screen.width() - 0.5) / largest));
    for (std::int32_t width = std::max<std::int32_t>(first, lesson.width());
         width < first + kWidthsTried; ++width) {
        Ratios across = ExactSide(screen.width(), width);
        across.high = std::min(across.high, largest);
        if (across.low >= across.high) {
            continue;
        }
        // The heights whose ratios can meet these.
        const auto top = static_cast<std::int32_t>(std::ceil(screen.height() / across.low)) + 1;
        const auto bottom = std::max<std::int32_t>(
            lesson.height(),
            static_cast<std::int32_t>(std::floor(screen.height() / across.high)) - 1);
        for (std::int32_t height = bottom; height <= top; ++height) {
            const Ratios down = ExactSide(screen.height(), height);
            const double low = std::max(across.low, down.low);
            const double high = std::min(across.high, down.high);
            if (low < high) {
                // The middle, away from either rounding's edge.
                return ScreenCover{(low + high) / 2, QSize(width, height)};
            }
        }
    }
    return std::nullopt;
}
