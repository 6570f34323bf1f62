// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "background_picture.h"

#include "arrow.h"
#include "background_layout.h"
#include "fitted_text.h"
#include "palette.h"
#include "potted_tree.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>

#include <algorithm>
#include <future>
#include <vector>

namespace layout = background_layout;

namespace {

constexpr double kOutlineWidth = 3.0;

QPointF Centre(QPoint pixel) {
    return QPointF(pixel) + QPointF(0.5, 0.5);
}

void DrawGround(QPainter& painter) {
    painter.fillRect(
        QRect(0, layout::kLowerFloorTop, layout::kWidth, layout::kHeight - layout::kLowerFloorTop),
        palette::kGround);
    painter.fillRect(
        QRect(layout::kUpperFloorLeft, layout::kUpperFloorTop,
              layout::kWidth - layout::kUpperFloorLeft, layout::kHeight - layout::kUpperFloorTop),
        palette::kGround);
}

void DrawTriangle(QPainter& painter) {
    painter.setPen(
        QPen(palette::kTriangleOutline, kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(palette::kTriangle);
    painter.drawPolygon(
        QPolygonF{Centre(layout::kFoot), Centre(layout::kRightAngle), Centre(layout::kHead)});
}

// The band's outline path runs along the middle of its 3-pixel outline, so the outline covers
// exactly the landing rows of the layout.
QPainterPath BandPath() {
    const double inset = kOutlineWidth / 2.0;
    const double lowTop = layout::kLowerLandingTop + inset;
    const double lowBottom = layout::kLowerLandingBottom + 1 - inset;
    const double upTop = layout::kUpperLandingTop + inset;
    const double upBottom = layout::kUpperLandingBottom + 1 - inset;
    const double footX = Centre(layout::kFoot).x();
    const double headX = Centre(layout::kHead).x();
    const double lowRadius = (lowBottom - lowTop) / 2.0;
    const double upRadius = (upBottom - upTop) / 2.0;
    const double lowEndX = layout::kBandLeft + inset + lowRadius;
    const double upEndX = layout::kBandRight + 1 - inset - upRadius;

    // The incline's top edge climbs at the figure's slope (63 up for 138 across) and reaches
    // the upper landing above the triangle's head, so the band piece in the figure picture
    // stays on it the whole way up.
    const double rideSlope = 63.0 / 138.0;
    const double lowKinkX = headX - (lowTop - upTop) / rideSlope;

    QPainterPath band;
    band.moveTo(lowEndX, lowTop);
    band.lineTo(lowKinkX, lowTop);
    band.lineTo(headX, upTop);
    band.lineTo(upEndX, upTop);
    band.arcTo(QRectF(upEndX - upRadius, upTop, 2 * upRadius, 2 * upRadius), 90.0, -180.0);
    band.lineTo(headX, upBottom);
    band.lineTo(footX, lowBottom);
    band.lineTo(lowEndX, lowBottom);
    band.arcTo(QRectF(lowEndX - lowRadius, lowTop, 2 * lowRadius, 2 * lowRadius), 270.0, -180.0);
    band.closeSubpath();
    return band;
}

void DrawEscalator(QPainter& painter) {
    painter.setPen(
        QPen(palette::kBandOutline, kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(palette::kBand);
    painter.drawPath(BandPath());
}

struct Label {
    const char* text;
    QRect inkBox;
};

constexpr Label kLabels[] = {
    {"10m", layout::kBeltMetres}, {"(1000cm)", layout::kBeltCentimetres},
    {"8m", layout::kBaseMetres},  {"(800cm)", layout::kBaseCentimetres},
    {"6m", layout::kSideMetres},  {"(600cm)", layout::kSideCentimetres},
};

// A dimension line breaks where its label stands, as on a technical drawing.
void DrawArrows(QPainter& painter) {
    QRegion open(0, 0, layout::kWidth, layout::kHeight);
    for (const Label& label : kLabels) {
        open -= QRegion(label.inkBox.adjusted(-4, -4, 4, 4));
    }
    painter.save();
    painter.setClipRegion(open);
    // Tips go to the outer edge of the last pixel of each arrow.
    DrawDoubleArrow(painter, Centre(layout::kBeltArrowFrom), Centre(layout::kBeltArrowTo));
    const double baseY = layout::kBaseArrowY + 0.5;
    DrawDoubleArrow(painter, QPointF(layout::kBaseArrowLeft, baseY),
                    QPointF(layout::kBaseArrowRight + 1, baseY));
    const double sideX = layout::kSideArrowX + 0.5;
    DrawDoubleArrow(painter, QPointF(sideX, layout::kSideArrowTop),
                    QPointF(sideX, layout::kSideArrowBottom + 1));
    painter.restore();
}

// A copy of `path` that shares nothing with it. Copies of a path share its data, and a
// painter drawing one fills caches in that data as it goes (its outline for the paint
// engine): two bands drawing the same path at once on two threads would both write them,
// and a stroke over what the other left half made may never end.
QPainterPath OwnCopy(const QPainterPath& path) {
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.addPath(path);
    return copy;
}

void DrawLabels(QPainter& painter, const BackgroundTexts& texts) {
    for (const QPainterPath& shared : texts.labels) {
        const QPainterPath text = OwnCopy(shared);
        // A thin light rim keeps the letters clear where they cross the band's edge.
        painter.setPen(QPen(palette::kLabelHalo, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(text);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kLabel);
        painter.drawPath(text);
    }
}

// The whole scene onto `rows`: the picture's device pixel rows from `top` on, filled with
// the sky first.
void DrawScene(QImage& rows, int top, double ratio, const BackgroundTexts& texts) {
    rows.fill(palette::kSky);
    QPainter painter(&rows);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, -top);
    // Everything below is laid out in the picture's own pixels.
    painter.scale(ratio, ratio);
    DrawGround(painter);
    DrawPottedTree(painter, layout::kCrown, layout::kPot);
    DrawTriangle(painter);
    DrawEscalator(painter);
    DrawArrows(painter);
    DrawLabels(painter, texts);
}

}  // namespace

BackgroundTexts OutlineBackgroundTexts() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(19);
    BackgroundTexts texts;
    for (const Label& label : kLabels) {
        texts.labels.push_back(FittedText(QString::fromLatin1(label.text), font, label.inkBox));
    }
    return texts;
}

QImage DrawBackgroundPicture(const BackgroundTexts& texts, double ratio, int bands) {
    QImage picture(qRound(layout::kWidth * ratio), qRound(layout::kHeight * ratio),
                   QImage::Format_RGB32);
    const int height = picture.height();
    bands = std::clamp(bands, 1, height);
    uchar* const bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    // Each band is an image of its own over the picture's rows, painted by a painter of
    // its own: one image may have only one painter at a time.
    const auto band = [&, bits, stride](int index) {
        const int top = height * index / bands;
        const int bottom = height * (index + 1) / bands;
        QImage rows(bits + top * stride, picture.width(), bottom - top, stride,
                    QImage::Format_RGB32);
        DrawScene(rows, top, ratio, texts);
    };
    std::vector<std::future<void>> others;
    for (int index = 1; index < bands; ++index) {
        others.push_back(std::async(std::launch::async, band, index));
    }
    band(0);
    for (std::future<void>& other : others) {
        other.get();
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}
