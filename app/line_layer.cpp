#include "line_layer.h"

#include "line_reach.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The logical pixels a line of this width may touch, whole pixels.
QRect Reach(const QLineF& ends, double width) {
    const double margin = LineInkReach(width);
    return QRectF(ends.p1(), ends.p2())
        .normalized()
        .adjusted(-margin, -margin, margin, margin)
        .toAlignedRect();
}

// The line onto a painter set up for it: a flat-ended line and a disc at each end. Qt
// draws a flat-ended smoothed line directly, where round caps would send the whole line
// through its general path stroker at several times the cost.
void DrawLine(QPainter& painter, const QLineF& ends, const QColor& colour, double width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(ends);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(ends.p1(), width / 2, width / 2);
    painter.drawEllipse(ends.p2(), width / 2, width / 2);
}

}  // namespace

void LineLayer::Paint(QPainter& painter, const QRegion& region, const QLineF& ends,
                      const QColor& colour, double width) {
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    if (pixels_.isNull() || ends != ends_ || colour != colour_ || width != width_ ||
        ratio != ratio_) {
        Draw(ends, colour, width, ratio);
    }
    // One rectangle of the region at a time, as the picture beneath: copied under a
    // single clip rectangle the layer goes straight across, where the whole region would
    // cut it into spans that cost more than the copying.
    const QSizeF used = QSizeF(area_.size()) * ratio_;
    for (const QRect& part : region) {
        if (part.intersects(area_)) {
            painter.setClipRect(part);
            painter.drawImage(QPointF(area_.topLeft()), pixels_, QRectF(QPointF(0, 0), used));
        }
    }
    painter.setClipping(false);
}

void LineLayer::Draw(const QLineF& ends, const QColor& colour, double width, double ratio) {
    const QRect area = Reach(ends, width);
    const QSize needed = (QSizeF(area.size()) * ratio).toSize();
    if (ratio != ratio_ || pixels_.width() < needed.width() || pixels_.height() < needed.height()) {
        // Grown by half as much again, so a line that lengthens frame by frame is not
        // given a new layer at every frame.
        const QSize size = ratio != ratio_ || pixels_.isNull()
                               ? needed
                               : needed.expandedTo(pixels_.size() * 3 / 2);
        pixels_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        pixels_.setDevicePixelRatio(ratio);
        pixels_.fill(Qt::transparent);
    } else {
        Wipe();
    }
    QPainter onLayer(&pixels_);
    onLayer.setRenderHint(QPainter::Antialiasing);
    onLayer.translate(-QPointF(area.topLeft()));
    DrawLine(onLayer, ends, colour, width);
    ends_ = ends;
    colour_ = colour;
    width_ = width;
    ratio_ = ratio;
    area_ = area;
}

void LineLayer::Wipe() {
    // Only the old line is wiped, row by row, from a little before to a little after
    // where its pen reached in that row: cheaper than clearing the whole layer, and done
    // in place, not by painting, which Qt may share out among threads at a cost of more
    // than the wiping.
    const double reach = LineClearReach(width_) * ratio_;
    const QPointF a = (ends_.p1() - QPointF(area_.topLeft())) * ratio_;
    const QPointF b = (ends_.p2() - QPointF(area_.topLeft())) * ratio_;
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
