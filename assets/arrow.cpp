// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "arrow.h"

#include "palette.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr double kShaftWidth = 3.0;
constexpr double kHeadLength = 11.0;
constexpr double kHeadHalfWidth = 5.0;

void DrawHead(QPainter& painter, QPointF tip, QPointF along, QPointF across) {
    const QPointF base = tip - along * kHeadLength;
    painter.drawPolygon(
        QPolygonF{tip, base + across * kHeadHalfWidth, base - across * kHeadHalfWidth});
}

}  // namespace

void DrawDoubleArrow(QPainter& painter, QPointF from, QPointF to) {
    const QLineF line(from, to);
    const QPointF along = (to - from) / line.length();
    const QPointF across(-along.y(), along.x());

    painter.save();
    // The shaft stops inside the heads so that its square ends never poke out of the tips.
    painter.setPen(QPen(palette::kArrow, kShaftWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from + along * (kHeadLength - 2.0), to - along * (kHeadLength - 2.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kArrow);
    DrawHead(painter, to, along, across);
    DrawHead(painter, from, -along, across);
    painter.restore();
}
