// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "figure_picture.h"

#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kWidth = kFigureWidth;
constexpr int kHeight = kFigureHeight;

// The strip is the band's navy top edge under the rider's feet, rising from (6, 63) to
// (37, 49). The ride moves the figure along the band's top edge at its slope, 63 up for 138
// across; the strip's lower edge is the inner edge of the band's outline, so outline and strip
// run on as one and the grey below it meets the band's grey.
constexpr double kStripThickness = 7.5;
double StripTop(double x) {
    return FigureStripTop(x);
}

void DrawBandPiece(QPainter& painter) {
    const double left = -2.0;
    const double right = kWidth + 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kFigureBand);
    painter.drawPolygon(QPolygonF{QPointF(left, StripTop(left) + kStripThickness),
                                  QPointF(right, StripTop(right) + kStripThickness),
                                  QPointF(right, kHeight + 2.0), QPointF(left, kHeight + 2.0)});
    painter.setBrush(palette::kFigureStrip);
    painter.drawPolygon(QPolygonF{QPointF(left, StripTop(left)), QPointF(right, StripTop(right)),
                                  QPointF(right, StripTop(right) + kStripThickness),
                                  QPointF(left, StripTop(left) + kStripThickness)});
}

QPen Limb(double width) {
    return QPen(palette::kHairAndBody, width, Qt::SolidLine, Qt::RoundCap);
}

// Legs stand on the strip: each foot ends where the strip's upper edge is.
void DrawLegs(QPainter& painter) {
    painter.setPen(Limb(4.0));
    painter.drawLine(QPointF(19.0, 44.0), QPointF(18.0, StripTop(18.0) - 1.0));
    painter.drawLine(QPointF(25.0, 44.0), QPointF(27.0, StripTop(27.0) - 1.0));
    painter.setPen(Limb(3.0));
    painter.drawLine(QPointF(15.5, StripTop(16.0) - 1.0), QPointF(19.5, StripTop(20.0) - 1.0));
    painter.drawLine(QPointF(25.0, StripTop(25.0) - 1.0), QPointF(29.5, StripTop(30.0) - 1.0));
}

void DrawBody(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kHairAndBody);
    painter.drawRoundedRect(QRectF(15.0, 25.5, 14.0, 21.0), 4.0, 4.0);
}

// The right arm waves: raised over the head, fist at the top left.
void DrawArms(QPainter& painter) {
    painter.setPen(Limb(3.5));
    painter.drawLine(QPointF(16.5, 30.5), QPointF(7.5, 10.0));
    painter.drawLine(QPointF(27.5, 30.5), QPointF(31.5, 42.0));
    painter.setPen(QPen(palette::kHairAndBody, 1.0));
    painter.setBrush(palette::kSkin);
    painter.drawEllipse(QPointF(6.5, 6.5), 4.0, 4.0);
    painter.drawEllipse(QPointF(32.0, 44.0), 2.5, 2.5);
}

void DrawHead(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kHairAndBody);
    painter.drawEllipse(QPointF(22.0, 16.5), 9.0, 8.5);
    painter.setPen(QPen(palette::kHairAndBody, 1.0));
    painter.setBrush(palette::kSkin);
    painter.drawEllipse(QPointF(22.0, 19.5), 7.5, 7.5);
    // A fringe of hair over the forehead.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kHairAndBody);
    painter.drawChord(QRectF(14.0, 9.0, 16.0, 10.0), 0, 180 * 16);

    painter.setBrush(palette::kHairAndBody);
    painter.drawEllipse(QPointF(19.0, 19.5), 1.2, 1.4);
    painter.drawEllipse(QPointF(25.0, 19.5), 1.2, 1.4);
    QPainterPath smile;
    smile.moveTo(18.0, 22.5);
    smile.quadTo(22.0, 27.0, 26.0, 22.5);
    painter.setPen(QPen(palette::kHairAndBody, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

}  // namespace

double FigureStripTop(double x) {
    return 66.1 - x * kFigureRideSlope;
}

void PaintRider(QPainter& painter) {
    DrawLegs(painter);
    DrawBody(painter);
    DrawArms(painter);
    DrawHead(painter);
}

QImage DrawFigurePicture(double ratio) {
    QImage picture(qRound(kWidth * ratio), qRound(kHeight * ratio), QImage::Format_RGB32);
    picture.fill(palette::kFigureBackground);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out in the picture's own pixels.
    painter.scale(ratio, ratio);
    DrawBandPiece(painter);
    PaintRider(painter);
    painter.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}
