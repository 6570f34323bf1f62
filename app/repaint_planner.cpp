#include "repaint_planner.h"

#include "line_reach.h"
#include "window_description.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// A slanting line touches a narrow band, not the rectangle around it: the band as strips
// of a few pixel rows, each as wide as the line's reach within those rows, so a frame
// that moves the line repaints only along it. The strips lie on a fixed grid of rows, so
// the bands of a line before and after a move share their rows and unite into no more
// rectangles than the strips of one.
QRegion StrokeBand(const QLineF& line) {
    constexpr std::int32_t kStripRows = 12;
    const QRect whole = LineRepaintArea(line).toAlignedRect();
    if (whole.height() <= kStripRows || line.dy() == 0) {
        return QRegion(whole);
    }
    QRegion band;
    const std::int32_t firstRow =
        static_cast<std::int32_t>(std::floor(double(whole.top()) / kStripRows)) * kStripRows;
    for (std::int32_t row = firstRow; row <= whole.bottom(); row += kStripRows) {
        const std::int32_t top = std::max(row, whole.top());
        const std::int32_t end = std::min(row + kStripRows, whole.bottom() + 1);  // past the strip
        // The stretch of the line whose points reach these rows, as parameters along it.
        double t0 = (top - kLineReachAfter - line.y1()) / line.dy();
        double t1 = (end + kLineReachBefore - line.y1()) / line.dy();
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        const double xa = line.pointAt(std::clamp(t0, 0.0, 1.0)).x();
        const double xb = line.pointAt(std::clamp(t1, 0.0, 1.0)).x();
        const auto left =
            static_cast<std::int32_t>(std::floor(std::min(xa, xb) - kLineReachBefore));
        const auto right = static_cast<std::int32_t>(std::ceil(std::max(xa, xb) + kLineReachAfter));
        band += QRect(QPoint(std::max(left, whole.left()), top),
                      QPoint(std::min(right, whole.right() + 1) - 1, end - 1));
    }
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
            region += nowEnds == painted.ends ? StrokeBand(nowEnds)
                                              : StrokeBand(painted.ends) + StrokeBand(nowEnds);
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
