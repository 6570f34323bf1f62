// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "line_layer.h"

#include "device_image.h"
#include "device_pixels.h"
#include "line_reach.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The logical pixels a line of this width may touch at `ratio`, whole pixels.
QRect Reach(const QLineF& ends, double width, double ratio) {
    const double margin = LineInkReach(width, ratio);
    return QRectF(ends.p1(), ends.p2())
        .normalized()
        .adjusted(-margin, -margin, margin, margin)
        .toAlignedRect();
}

// More phases than a window's lines take; past it the oldest is drawn again when it returns.
constexpr std::size_t kRoundEndsKept = 4;

// A disc `width` across round `middle`, smoothed, as the end of a line.
void DrawDisc(QPainter& painter, const QPointF& middle, const QColor& colour, double width) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(middle, width / 2, width / 2);
}

}  // namespace

void LineLayer::Paint(QPainter& painter, const QRegion& region, const QLineF& ends,
                      const QColor& colour, double width) {
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    if (pixels_.isNull() || ends != ends_ || colour != colour_ || width != width_ ||
        ratio != ratio_) {
        Draw(ends, colour, width, ratio);
    }
    // One rectangle of the region at a time, as the picture beneath, and of each only
    // the stretch the line's ink reaches: the rest of the layer is transparent, and
    // copying it would cost as much as copying the line. Straight into the painted image
    // where its pixels lie on whole device pixels (device_image.h).
    if (const auto device = DeviceImage::FindUnder(painter); device && device->Ratio() == ratio_) {
        const QPoint origin = device->OnDevice(QPointF(0, 0)) + origin_;
        for (const QRect& part : region) {
            const QRect ink = InkWithin(part);
            if (!ink.isEmpty()) {
                device->Copy(origin, pixels_, pixels_.rect(), device->OnDevice(ink));
            }
        }
        return;
    }
    // Otherwise through the painter, under a single clip rectangle, so the layer goes
    // straight across, where the whole region would cut it into spans that cost more
    // than the copying.
    for (const QRect& part : region) {
        const QRect ink = InkWithin(part);
        if (!ink.isEmpty()) {
            // The device pixels the clip of `ink` takes: its edges rounded to the nearest
            // device pixel edge, as the painter rounds a clip rectangle.
            const QPoint from = (QPointF(ink.topLeft()) * ratio_).toPoint();
            const QPoint to = (QPointF(ink.bottomRight() + QPoint(1, 1)) * ratio_).toPoint();
            const QRect source =
                QRect(from - origin_, to - origin_ - QPoint(1, 1)) & pixels_.rect();
            if (source.isEmpty()) {
                continue;
            }
            painter.setClipRect(ink);
            CopyDevicePixels(painter, QPointF(origin_ + source.topLeft()) / ratio_, pixels_,
                             source);
        }
    }
    painter.setClipping(false);
}

QRect LineLayer::InkWithin(const QRect& part) const {
    const QRect within = part & area_;
    if (within.isEmpty()) {
        return QRect();
    }
    // The stretch of the line whose ink may reach these rows, then as far round it.
    const double reach = LineInkReach(width_, ratio_);
    const QPointF a = ends_.p1();
    const QPointF b = ends_.p2();
    const double dy = b.y() - a.y();
    double t0 = 0;
    double t1 = 1;
    if (dy != 0) {
        t0 = std::clamp((within.top() - reach - a.y()) / dy, 0.0, 1.0);
        t1 = std::clamp((within.bottom() + 1 + reach - a.y()) / dy, 0.0, 1.0);
    } else if (a.y() + reach < within.top() || a.y() - reach > within.bottom() + 1) {
        return QRect();
    }
    const double x0 = a.x() + (b.x() - a.x()) * t0;
    const double x1 = a.x() + (b.x() - a.x()) * t1;
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - reach));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + reach));
    return within & QRect(QPoint(left, within.top()), QPoint(right, within.bottom()));
}

void LineLayer::Draw(const QLineF& ends, const QColor& colour, double width, double ratio) {
    const QRect area = Reach(ends, width, ratio);
    const QPoint origin(static_cast<int>(std::floor(area.left() * ratio)),
                        static_cast<int>(std::floor(area.top() * ratio)));
    const QSize needed(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - origin.x(),
                       static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - origin.y());
    if (ratio != ratio_ || pixels_.width() < needed.width() || pixels_.height() < needed.height()) {
        // A side that is too short grows by half as much again, so a line that lengthens
        // frame by frame is not given a new layer at every frame; a side long enough stays.
        const auto grown = [](int need, int have) {
            return need > have ? std::max(need, have * 3 / 2) : have;
        };
        const QSize size = ratio != ratio_ || pixels_.isNull()
                               ? needed
                               : QSize(grown(needed.width(), pixels_.width()),
                                       grown(needed.height(), pixels_.height()));
        pixels_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        pixels_.setDevicePixelRatio(ratio);
        pixels_.fill(Qt::transparent);
    } else {
        Wipe();
    }
    ends_ = ends;
    colour_ = colour;
    width_ = width;
    ratio_ = ratio;
    area_ = area;
    origin_ = origin;
    // A flat-ended line and a disc at each end. Qt draws a flat-ended smoothed line
    // directly, where round caps would send the whole line through its general path
    // stroker at several times the cost.
    QPainter onLayer;
    BeginAtImageRatio(onLayer, pixels_);
    onLayer.setRenderHint(QPainter::Antialiasing);
    onLayer.translate(-QPointF(origin) / ratio);
    onLayer.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    onLayer.drawLine(ends);
    DrawEnd(onLayer, ends.p1());
    DrawEnd(onLayer, ends.p2());
}

void LineLayer::DrawEnd(QPainter& onLayer, const QPointF& end) {
    // A small disc still goes through Qt's general path filling, which for the two ends
    // costs more than the line between them. Copied instead from a disc drawn once at the
    // same place within a device pixel, the end gets the very same pixels: the disc's
    // smoothed edge is the colour at the coverage of each pixel either way, laid over
    // what lies beneath in the same one blending step.
    const QPointF device = end * ratio_ - QPointF(origin_);
    const QPointF whole(std::floor(device.x()), std::floor(device.y()));
    const RoundEnd& disc = EndAt(device - whole);
    const QPointF corner = whole - QPointF(disc.margin, disc.margin);  // on the layer's pixels
    if (const auto layer = DeviceImage::FindUnder(onLayer); layer && layer->Ratio() == ratio_) {
        layer->Copy(corner.toPoint(), disc.pixels, disc.pixels.rect(), pixels_.rect());
        return;
    }
    // onLayer paints in the window's logical pixels.
    CopyDevicePixels(onLayer, (QPointF(origin_) + corner) / ratio_, disc.pixels,
                     disc.pixels.rect());
}

const LineLayer::RoundEnd& LineLayer::EndAt(const QPointF& phase) {
    const auto found = std::find_if(roundEnds_.begin(), roundEnds_.end(), [&](const RoundEnd& e) {
        return e.colour == colour_ && e.width == width_ && e.ratio == ratio_ && e.phase == phase;
    });
    if (found != roundEnds_.end()) {
        return *found;
    }
    if (roundEnds_.size() == kRoundEndsKept) {
        roundEnds_.erase(roundEnds_.begin());
    }
    RoundEnd disc;
    disc.colour = colour_;
    disc.width = width_;
    disc.ratio = ratio_;
    disc.phase = phase;
    disc.margin = static_cast<int>(std::ceil(LineInkReach(width_, ratio_) * ratio_));
    const int side = 2 * disc.margin + 2;
    disc.pixels = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    disc.pixels.fill(Qt::transparent);
    // Drawn at the layer's ratio, as the disc would be drawn on the layer itself.
    disc.pixels.setDevicePixelRatio(ratio_);
    {
        QPainter painter;
        BeginAtImageRatio(painter, disc.pixels);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawDisc(painter, (QPointF(disc.margin, disc.margin) + phase) / ratio_, colour_, width_);
    }
    roundEnds_.push_back(std::move(disc));
    return roundEnds_.back();
}

void LineLayer::Wipe() {
    // Only the old line is wiped, row by row, from a little before to a little after
    // where its pen reached in that row: cheaper than clearing the whole layer, and done
    // in place, not by painting, which Qt may share out among threads at a cost of more
    // than the wiping.
    const double reach = LineClearReach(width_, ratio_) * ratio_;
    const QPointF a = ends_.p1() * ratio_ - QPointF(origin_);
    const QPointF b = ends_.p2() * ratio_ - QPointF(origin_);
    const double dy = b.y() - a.y();
    const int top = std::max(0, static_cast<int>(std::floor(std::min(a.y(), b.y()) - reach)));
    const int bottom =
        std::min(pixels_.height() - 1, static_cast<int>(std::ceil(std::max(a.y(), b.y()) + reach)));
    for (int y = top; y <= bottom; ++y) {
        // The stretch of the line within `reach` rows of this one.
        double x0 = a.x();
        double x1 = b.x();
        if (dy != 0) {
            const double t0 = std::clamp((y - reach - a.y()) / dy, 0.0, 1.0);
            const double t1 = std::clamp((y + 1 + reach - a.y()) / dy, 0.0, 1.0);
            x0 = a.x() + (b.x() - a.x()) * t0;
            x1 = a.x() + (b.x() - a.x()) * t1;
        }
        const int left = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - reach)));
        const int right =
            std::min(pixels_.width() - 1, static_cast<int>(std::ceil(std::max(x0, x1) + reach)));
        if (left <= right) {
            auto* row = reinterpret_cast<QRgb*>(pixels_.scanLine(y));
            std::fill(row + left, row + right + 1, QRgb(0));
        }
    }
}
