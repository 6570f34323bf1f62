// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>

// Where the help goes on the lesson's screen, all in that screen's pixels: `free` is the
// screen's free area, `lesson` the lesson window with its frame, `scene` the part of it a
// class watches (the triangle, the belt and the figure's way).
//
// Beside the lesson, in the largest strip of the free area it leaves (right, left, below
// or above) that has room for at least `least`, `wanted` at most and no more than the
// strip; the text scrolls in what it gets. Where no strip has that room (full screen, or a
// zoom that fills the screen), at `least` or a little more in the corner of the free area
// that hides least of the scene.
QRect HelpPlace(const QRect& free, const QRect& lesson, const QRect& scene, QSize wanted,
                QSize least);
