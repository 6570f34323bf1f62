// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "app_icon.h"

#include "figure_picture.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

namespace {

// The icon is laid out on a 64-unit square and scaled to the size asked for.
constexpr double kUnits = kAppIconUnits;
constexpr double kSlope = kFigureRideSlope;  // the band as steep as in the lesson

constexpr double kGroundTop = 55.0;
constexpr double kTriangleLeft = 14.0;
constexpr double kTriangleRight = 58.0;
constexpr double kBandThickness = 7.0;

// The band lies on the hypotenuse; its upper edge is where the rider's feet stand.
double BandTop(double x) {
    return kGroundTop - kBandThickness - (x - kTriangleLeft) * kSlope;
}

// The rounded tile the icon is drawn on: what lies outside it stays transparent.
QPainterPath Tile() {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, kUnits - 2, kUnits - 2), 11, 11);
    return tile;
}

// `shape` filled and outlined as far as it lies on the tile: cut by hand, not clipped,
// because Qt's SVG generator writes no clipping.
void DrawOnTile(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
                const QPen& outline = Qt::NoPen) {
    const QPainterPath tile = Tile();
    painter.fillPath(shape.intersected(tile), fill);
    if (outline.style() != Qt::NoPen) {
        QPainterPathStroker stroker(outline);
        painter.fillPath(stroker.createStroke(shape).intersected(tile), outline.brush());
    }
}

QPainterPath Polygon(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void DrawScene(QPainter& painter) {
    DrawOnTile(painter, Tile(), palette::kSky);
    QPainterPath ground;
    ground.addRect(QRectF(0, kGroundTop, kUnits, kUnits - kGroundTop));
    DrawOnTile(painter, ground, palette::kGround);

    const double foot = kTriangleLeft;
    const double right = kTriangleRight;
    const QPolygonF triangle{QPointF(foot, kGroundTop), QPointF(right, kGroundTop),
                             QPointF(right, kGroundTop - (right - foot) * kSlope)};
    DrawOnTile(painter, Polygon(triangle), palette::kTriangle,
               QPen(palette::kTriangleOutline, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

    // Level on the ground left of the triangle, then up along it and out of the tile.
    const double left = -4.0;
    const double far = kUnits + 4.0;
    const QPolygonF band{QPointF(left, BandTop(foot)), QPointF(foot, BandTop(foot)),
                         QPointF(far, BandTop(far)),   QPointF(far, BandTop(far) + kBandThickness),
                         QPointF(foot, kGroundTop),    QPointF(left, kGroundTop)};
    DrawOnTile(painter, Polygon(band), palette::kBand, QPen(palette::kBandOutline, 1.6));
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

void PaintAppIcon(QPainter& painter) {
    DrawScene(painter);
    DrawRider(painter);
    painter.setPen(QPen(palette::kBandOutline, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Tile());
}

QImage DrawAppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kAppIconUnits, size / kAppIconUnits);
    PaintAppIcon(painter);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}
