// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "zoom_steps.h"

#include <algorithm>
#include <cmath>

namespace {

// Zooms that come out of arithmetic (a fitted 2.25, a kept 1.5) are compared with this
// much slack, so a step is never taken for the one next to it.
constexpr double kSameZoom = 1e-6;

}  // namespace

std::optional<double> ZoomStepAbove(double zoom) {
    for (const double step : kZoomSteps) {
        if (step > zoom + kSameZoom) {
            return step;
        }
    }
    return std::nullopt;
}

std::optional<double> ZoomStepBelow(double zoom) {
    std::optional<double> below;
    for (const double step : kZoomSteps) {
        if (step < zoom - kSameZoom) {
            below = step;
        }
    }
    return below;
}

double FittingZoom(double wanted, QSizeF sizeAtOne, QSize room) {
    double fits = kLargestZoom;
    if (sizeAtOne.width() > 0) {
        fits = std::min(fits, room.width() / sizeAtOne.width());
    }
    if (sizeAtOne.height() > 0) {
        fits = std::min(fits, room.height() / sizeAtOne.height());
    }
    // The slack keeps an exact fit (1920 / 853.33 = 2.25) from rounding down a step.
    fits = std::floor(fits * 100.0 + kSameZoom) / 100.0;
    return std::max(kSmallestZoom, std::min(wanted, fits));
}

std::optional<double> ReadZoom(const QString& text) {
    bool ok = false;
    const double zoom = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(zoom) || zoom <= 0.0) {
        return std::nullopt;
    }
    // Too large for any screen is not a mistake: fitting takes it down to what fits.
    return std::min(zoom, kLargestZoom);
}
