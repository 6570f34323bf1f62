// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "repaint_planner.h"

#include "line_reach.h"
#include "window_description.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A slanting line touches a narrow band, not the rectangle around it: the band as strips
// of a few pixel rows, each as wide as the line's ink within those rows, so a frame that
// moves the line repaints only along it. The strips lie on a fixed grid of rows, so the
// bands of a line before and after a move share their rows and unite into no more
// rectangles than the strips of one.
QRegion StrokeBand(const QLineF& ends, double ratio) {
    constexpr std::int32_t kStripRows = 6;
    const QRect whole = LineRepaintArea(ends, ratio).toAlignedRect();
    if (whole.height() <= kStripRows || ends.dy() == 0 || ends.dx() == 0) {
        return QRegion(whole);
    }
    // The line as drawn, through pixel centres. A pixel takes ink only where the pen
    // reaches into it, so its centre lies within half the pen and half a pixel's diagonal
    // of the line, inside the ink's reach: in a row, within `across` of where the line
    // crosses that row's centre.
    const QLineF drawn = ends.translated(kToPixelCentres, kToPixelCentres);
    const double slope = drawn.dx() / drawn.dy();
    const double across = LineInkReach(kLinePixels, ratio) * drawn.length() / std::abs(drawn.dy());
    const auto crossing = [&](double row) { return drawn.x1() + slope * (row + 0.5 - drawn.y1()); };
    // Below 1 a device pixel is more than a logical one, and one at a strip's edge, which
    // the strip takes when the larger part of it lies within, may stick out of the strip's
    // rows and columns by up to half of it. Above 1 that is less than the pixel to spare.
    const double overhang = ratio < 1 ? 0.5 / ratio : 0;
    std::vector<QRect> strips;
    const std::int32_t firstRow =
        static_cast<std::int32_t>(std::floor(double(whole.top()) / kStripRows)) * kStripRows;
    for (std::int32_t row = firstRow; row <= whole.bottom(); row += kStripRows) {
        const std::int32_t top = std::max(row, whole.top());
        const std::int32_t last = std::min(row + kStripRows - 1, whole.bottom());
        const double xa = crossing(top - overhang);
        const double xb = crossing(last + overhang);
        // Pixels whose centres (x + 0.5) lie within reach, a pixel to spare either side.
        const double reach = across + overhang;
        const auto left = static_cast<std::int32_t>(std::floor(std::min(xa, xb) - reach - 0.5));
        const auto right = static_cast<std::int32_t>(std::ceil(std::max(xa, xb) + reach - 0.5));
        const QRect strip(QPoint(std::max(left, whole.left()), top),
                          QPoint(std::min(right, whole.right()), last));
        if (strip.isValid()) {
            strips.push_back(strip);
        }
    }
    // One strip a row band, top to bottom: already the form a region keeps, so it is taken
    // as it is rather than united strip by strip.
    QRegion band;
    band.setRects(strips.data(), static_cast<int>(strips.size()));
    return band;
}

bool IsGraphical(ControlKind kind) {
    return kind != ControlKind::Form && !window_description::IsWindowed(kind);
}

}  // namespace

void RepaintPlanner::RecordAll(const std::deque<Control>& controls) {
    for (const Control& control : controls) {
        if (IsGraphical(control.Kind())) {
            painted_[&control] = Footprint{places_.Covered(control), places_.DrawnEnds(control)};
        }
    }
}

void RepaintPlanner::Written(const Control& control, Property property) {
    if (!IsGraphical(control.Kind())) {
        return;
    }
    const bool mustRepaint = property == Property::Caption || property == Property::Visible;
    const auto pending = std::find_if(written_.begin(), written_.end(),
                                      [&control](const Write& w) { return w.control == &control; });
    if (pending == written_.end()) {
        written_.push_back(Write{&control, mustRepaint});
    } else {
        pending->mustRepaint = pending->mustRepaint || mustRepaint;
    }
}

QRegion RepaintPlanner::Plan() {
    QRegion region;
    for (const Write& write : std::exchange(written_, {})) {
        const Control& control = *write.control;
        // Where it was and where it is now, unless it lands on the very pixels it already
        // covers (a move of less than a pixel).
        Footprint& painted = painted_[&control];
        const QRectF now = places_.Covered(control);
        const QLineF nowEnds = places_.DrawnEnds(control);
        if (now == painted.area && nowEnds == painted.ends && !write.mustRepaint) {
            continue;
        }
        if (control.Kind() == ControlKind::Line) {
            const double ratio = places_.Ratio();
            region += nowEnds == painted.ends
                          ? StrokeBand(nowEnds, ratio)
                          : StrokeBand(painted.ends, ratio) + StrokeBand(nowEnds, ratio);
        } else if (now.intersects(painted.area)) {
            // One rectangle round both places: a small move then costs one image sent to
            // the screen, not the three pieces of an overlapping pair.
            region += now.united(painted.area).toAlignedRect();
        } else {
            region += painted.area.toAlignedRect();
            region += now.toAlignedRect();
        }
        painted = Footprint{now, nowEnds};
    }
    return region;
}

QRectF RepaintPlanner::Painted(const Control& control) const {
    return painted_.at(&control).area;
}
