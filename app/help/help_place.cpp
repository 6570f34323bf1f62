// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "help_place.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Room between the lesson's frame and the help's.
constexpr int kGap = 8;

std::int64_t Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : std::int64_t{rect.width()} * rect.height();
}

}  // namespace

QRect HelpPlace(const QRect& free, const QRect& lesson, const QRect& scene, QSize wanted,
                QSize least) {
    least = least.boundedTo(free.size());
    wanted = wanted.expandedTo(least);
    const QRect beside = lesson.adjusted(-kGap, -kGap, kGap, kGap);
    // The strips of the free area the lesson leaves, and where in each the help starts:
    // level with the lesson's top beside it, with its left edge above or below it.
    struct Strip {
        QRect room;
        bool sideways;
    };
    const std::array<Strip, 4> strips{{
        {QRect(QPoint(beside.right() + 1, free.top()), free.bottomRight()), true},
        {QRect(free.topLeft(), QPoint(beside.left() - 1, free.bottom())), true},
        {QRect(QPoint(free.left(), beside.bottom() + 1), free.bottomRight()), false},
        {QRect(free.topLeft(), QPoint(free.right(), beside.top() - 1)), false},
    }};
    QRect best;
    for (const Strip& strip : strips) {
        const QRect room = strip.room.intersected(free);
        if (room.width() < least.width() || room.height() < least.height()) {
            continue;
        }
        const QSize size = wanted.boundedTo(room.size());
        QPoint corner =
            strip.sideways ? QPoint(room.left(), lesson.top()) : QPoint(lesson.left(), room.top());
        if (strip.sideways && room.left() < lesson.left()) {
            corner.setX(room.right() + 1 - size.width());  // left of it: up against it
        }
        if (!strip.sideways && room.top() < lesson.top()) {
            corner.setY(room.bottom() + 1 - size.height());
        }
        corner.setX(std::clamp(corner.x(), room.left(), room.right() + 1 - size.width()));
        corner.setY(std::clamp(corner.y(), room.top(), room.bottom() + 1 - size.height()));
        const QRect place(corner, size);
        if (Area(place) > Area(best)) {
            best = place;
        }
    }
    if (!best.isEmpty()) {
        return best;
    }
    // Over the lesson: a little larger than the least where the screen allows, in the
    // corner of the free area that covers least of the scene (the first of equals).
    const QSize size = least.expandedTo(free.size() * 2 / 5).boundedTo(wanted);
    const std::array<QPoint, 4> corners{{
        QPoint(free.left(), free.bottom() + 1 - size.height()),
        QPoint(free.right() + 1 - size.width(), free.bottom() + 1 - size.height()),
        free.topLeft(),
        QPoint(free.right() + 1 - size.width(), free.top()),
    }};
    QRect fewest;
    std::int64_t hidden = -1;
    for (const QPoint& corner : corners) {
        const QRect place(corner, size);
        const std::int64_t covers = Area(place.intersected(scene));
        if (hidden < 0 || covers < hidden) {
            hidden = covers;
            fewest = place;
        }
    }
    return fewest;
}
