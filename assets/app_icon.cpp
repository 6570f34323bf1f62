// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "app_icon.h"

#include "figure_picture.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The icon is laid out on a 64-unit square and scaled to the size asked for.
constexpr double kUnits = 64.0;
constexpr double kSlope = kFigureRideSlope;  // the band as steep as in the lesson

constexpr double kGroundTop = 55.0;
constexpr double kTriangleLeft = 14.0;
constexpr double kTriangleRight = 58.0;
constexpr double kBandThickness = 7.0;

// The band lies on the hypotenuse; its upper edge is where the rider's feet stand.
double BandTop(double x) {
    return kGroundTop - kBandThickness - (x - kTriangleLeft) * kSlope;
}

void DrawScene(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kGround);
    painter.drawRect(QRectF(0, kGroundTop, kUnits, kUnits - kGroundTop));

    const double foot = kTriangleLeft;
    const double right = kTriangleRight;
    const QPolygonF triangle{QPointF(foot, kGroundTop), QPointF(right, kGroundTop),
                             QPointF(right, kGroundTop - (right - foot) * kSlope)};
    painter.setPen(
        QPen(palette::kTriangleOutline, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(palette::kTriangle);
    painter.drawPolygon(triangle);

    // Level on the ground left of the triangle, then up along it and out of the tile.
    const double left = -4.0;
    const double far = kUnits + 4.0;
    const QPolygonF band{QPointF(left, BandTop(foot)), QPointF(foot, BandTop(foot)),
                         QPointF(far, BandTop(far)),   QPointF(far, BandTop(far) + kBandThickness),
                         QPointF(foot, kGroundTop),    QPointF(left, kGroundTop)};
    painter.setPen(QPen(palette::kBandOutline, 1.6));
    painter.setBrush(palette::kBand);
    painter.drawPolygon(band);
}

// The rider scaled so its feet stand on the band's upper edge.
void DrawRider(QPainter& painter) {
    constexpr double kScale = 0.66;
    constexpr double kLeft = 12.0;  // where the picture's left edge goes
    // Picture point (x, FigureStripTop(x)) lands on (kLeft + kScale x, BandTop(...)) for
    // every x, because both edges rise at the same slope.
    const double top = BandTop(kLeft) - kScale * FigureStripTop(0.0);
    painter.save();
    painter.translate(kLeft, top);
    painter.scale(kScale, kScale);
    PaintRider(painter);
    painter.restore();
}

}  // namespace

QImage DrawAppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kUnits, size / kUnits);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, kUnits - 2, kUnits - 2), 11, 11);
    painter.setClipPath(tile);
    painter.fillRect(QRectF(0, 0, kUnits, kUnits), palette::kSky);
    DrawScene(painter);
    DrawRider(painter);
    painter.setClipping(false);

    painter.setPen(QPen(palette::kBandOutline, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}
