// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>

class QPainter;

// A dimension arrow with a head at both ends; the tips land exactly on the two points.
void DrawDoubleArrow(QPainter& painter, QPointF from, QPointF to);
