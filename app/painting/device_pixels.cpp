// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_pixels.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

void CopyDevicePixels(QPainter& painter, const QPointF& at, const QImage& pixels,
                      const QRect& source) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale) {
        // Turned or sheared: no device grid to copy onto; let Qt map the pixels.
        const double ratio =
            painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
        painter.drawImage(QRectF(at, QSizeF(source.size()) / ratio), pixels, source);
        return;
    }
    const QPointF onDevice = toDevice.map(at);
    painter.save();
    // The world transform that cancels the rest (the scale to the device and any offset
    // Qt paints the window with), so logical and device pixels coincide.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    // With the pictures smoothed, Qt would copy only what it can prove lies on whole
    // pixels; ours does, so the hint is dropped for the copy.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Target and source of one size: copied pixel for pixel, whatever ratio the picture
    // itself was drawn at.
    painter.drawImage(
        QRectF(QPointF(std::round(onDevice.x()), std::round(onDevice.y())), QSizeF(source.size())),
        pixels, QRectF(source));
    painter.restore();
}

void BeginAtImageRatio(QPainter& painter, QImage& image) {
    painter.begin(&image);
    const double taken = painter.deviceTransform().m11();
    const double ratio = image.devicePixelRatio();
    if (taken != ratio) {
        painter.scale(ratio / taken, ratio / taken);
    }
}

QImage AtDeviceResolution(const QImage& picture, double ratio) {
    if (ratio == 1 && picture.devicePixelRatio() == 1) {
        return picture;
    }
    const QSizeF scaled = picture.deviceIndependentSize() * ratio;
    const bool whole = scaled.width() == std::round(scaled.width()) &&
                       scaled.height() == std::round(scaled.height());
    // An opaque picture that fills whole device pixels stays opaque, so it is copied
    // without blending; otherwise the part pixels at its edge keep what lies under them.
    const QImage::Format format = picture.hasAlphaChannel() || !whole
                                      ? QImage::Format_ARGB32_Premultiplied
                                      : QImage::Format_RGB32;
    QImage pixels(QSize(static_cast<int>(std::ceil(scaled.width())),
                        static_cast<int>(std::ceil(scaled.height())))
                      .expandedTo(QSize(1, 1)),
                  format);
    pixels.fill(Qt::transparent);
    // Drawn on a device of that ratio, as the window's paint would draw it.
    pixels.setDevicePixelRatio(ratio);
    {
        QPainter painter;
        BeginAtImageRatio(painter, pixels);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(0, 0), picture);
    }
    pixels.setDevicePixelRatio(1);
    return pixels;
}
