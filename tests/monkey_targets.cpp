// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "monkey_targets.h"

#include "design_points.h"
#include "lesson_program.h"
#include "twips.h"

#include <algorithm>

namespace {

int Within(int from, int length, std::uint32_t n) {
    const int span = std::max(1, length - 2);
    return from + 1 + static_cast<int>(n % static_cast<std::uint32_t>(span));
}

}  // namespace

QPoint InRect(const QRect& r, std::uint32_t a, std::uint32_t b) {
    return QPoint(Within(r.left(), r.width(), a), Within(r.top(), r.height(), b));
}

QPoint MonkeyTargets::InWidget(const Control& c, std::uint32_t a, std::uint32_t b) const {
    return AwayFromEnd(InRect(program_.window.WidgetFor(c)->geometry(), a, b));
}

QPoint MonkeyTargets::InCheckBox(const Control& c, std::uint32_t a, std::uint32_t b) const {
    QRect r = program_.window.WidgetFor(c)->geometry();
    // Only the mark and its caption take a click; three in four go there.
    if (a % 4 != 0) {
        r.setWidth(std::min(r.width(), 24));
    }
    return AwayFromEnd(InRect(r, a / 4, b));
}

QPoint MonkeyTargets::OnLine(const Control& line, std::uint32_t a) const {
    const double t = static_cast<double>(a % 1001) / 1000;
    const double x = line.X1() + t * (line.X2() - line.X1());
    const double y = line.Y1() + t * (line.Y2() - line.Y1());
    return AwayFromEnd(PixelPoint(x, y));
}

QPoint MonkeyTargets::InPainted(const Control& c, std::uint32_t a, std::uint32_t b) const {
    return AwayFromEnd(InRect(program_.window.Footprint(c), a, b));
}

QPoint MonkeyTargets::InPicture(std::uint32_t a, std::uint32_t b) const {
    return AwayFromEnd(InRect(program_.window.rect(), a, b));
}

QPoint MonkeyTargets::End() const {
    return program_.window.WidgetFor(program_.form.endButton)->geometry().center();
}

QPoint MonkeyTargets::AwayFromEnd(QPoint p) const {
    const QRect end = program_.window.WidgetFor(program_.form.endButton)->geometry();
    if (end.adjusted(-2, -2, 2, 2).contains(p)) {
        p.rx() = end.right() + 4;  // just beside it, on the picture
    }
    return p;
}
