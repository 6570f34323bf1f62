// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "potted_tree.h"

#include "palette.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// Pixel boxes are inclusive; painting wants the outer edges.
QRectF Outer(const QRect& box) {
    return QRectF(box.left(), box.top(), box.width(), box.height());
}

void DrawTrunk(QPainter& painter, const QRectF& crown, const QRectF& pot) {
    const double x = crown.center().x();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kTrunk);
    painter.drawRect(
        QRectF(x - 2.5, crown.bottom() - 12.0, 5.0, pot.top() - crown.bottom() + 13.0));
}

void DrawCrown(QPainter& painter, const QRectF& crown) {
    painter.setPen(QPen(palette::kCrownShade, 2.0));
    painter.setBrush(palette::kCrown);
    painter.drawEllipse(crown.adjusted(1.0, 1.0, -1.0, -1.0));
    // A light patch at the upper left makes the crown read as a ball of leaves.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kCrownLight);
    const QPointF c = crown.center();
    painter.drawEllipse(QPointF(c.x() - 8.0, c.y() - 10.0), 7.0, 6.0);
}

void DrawPot(QPainter& painter, const QRectF& pot) {
    const double rim = 7.0;
    const double taper = 4.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kPot);
    painter.drawPolygon(QPolygonF{
        QPointF(pot.left() + 1.5, pot.top() + rim), QPointF(pot.right() - 1.5, pot.top() + rim),
        QPointF(pot.right() - taper, pot.bottom()), QPointF(pot.left() + taper, pot.bottom())});
    painter.setBrush(palette::kPotRim);
    painter.drawRoundedRect(QRectF(pot.left(), pot.top(), pot.width(), rim), 2.0, 2.0);
}

}  // namespace

void DrawPottedTree(QPainter& painter, const QRect& crown, const QRect& pot) {
    painter.save();
    DrawTrunk(painter, Outer(crown), Outer(pot));
    DrawCrown(painter, Outer(crown));
    DrawPot(painter, Outer(pot));
    painter.restore();
}
