// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>

class QPainter;

// The image a paint writes to, for copying device pixels onto it without the painter.
//
// Even a plain copy through the painter costs more than the copy itself at every frame:
// each rectangle of a paint's region needs a clip of its own (within the whole region
// the painter would cut the copy into spans), and setting a clip intersects it with the
// paint's whole region once more. The window's repeated copies (the background, the
// figure, a line's layer) are whole device pixels onto whole device pixels, so where the
// painter maps a logical pixel onto a whole number of device pixels they are written
// straight into the image, row by row, blended exactly as the painter blends.
class DeviceImage {
  public:
    // The painter's image, when it paints on a 32-bit image of its own, unclipped by its
    // own clipping, at full opacity, drawing over, and with logical pixels on whole device
    // pixels; nothing otherwise (another device, a fractional or turned mapping), where
    // the painter must do the copying.
    static std::optional<DeviceImage> FindUnder(QPainter& painter);

    int Ratio() const { return ratio_; }

    // The device pixels of a rectangle of logical pixels.
    QRect OnDevice(const QRect& logical) const;
    // The device pixel of a logical point on the device grid.
    QPoint OnDevice(const QPointF& logical) const;

    // Copies `source` of `pixels` with its top left onto device pixel `at`, within
    // `within` (device pixels): each pixel blended over what is there as the painter
    // would, or copied as it is when `pixels` is opaque.
    void Copy(const QPoint& at, const QImage& pixels, const QRect& source,
              const QRect& within) const;

  private:
    DeviceImage(QImage& image, int ratio, const QPoint& offset)
        : image_(&image), ratio_(ratio), offset_(offset) {}

    QImage* image_;
    int ratio_;
    QPoint offset_;  // where the window's logical origin lies, in device pixels
};

// Whether copying `pixels` goes pixel for pixel: a 32-bit picture, premultiplied or
// opaque.
bool CopiesDirectly(const QImage& pixels);

// One premultiplied pixel over another, as the painter draws it.
inline QRgb BlendOver(QRgb over, QRgb under) {
    const std::uint32_t alpha = qAlpha(over);
    if (alpha == 255) {
        return over;
    }
    if (over == 0) {
        return under;
    }
    // Red and blue, then alpha and green, each pair times (255 - alpha) / 255 rounded as
    // the painter rounds it.
    const std::uint32_t keep = 255 - alpha;
    std::uint32_t rb = (under & 0x00ff00ffU) * keep;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffU) + 0x00800080U) >> 8) & 0x00ff00ffU;
    std::uint32_t ag = ((under >> 8) & 0x00ff00ffU) * keep;
    ag = (ag + ((ag >> 8) & 0x00ff00ffU) + 0x00800080U) & 0xff00ff00U;
    return over + (rb | ag);
}
