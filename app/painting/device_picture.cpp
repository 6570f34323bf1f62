// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_picture.h"

#include "device_image.h"
#include "device_pixels.h"

#include <QPaintDevice>
#include <QPainter>

double DevicePicture::RatioFor(QPainter& painter) const {
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    if (ratio != ratio_ || pixels_.isNull()) {
        // A picture drawn for a ratio a hair off this one (1.2 for Qt's 1.199997) has as
        // many pixels as this ratio asks for: copied as it is, not scaled by a hair.
        const bool asMany = picture_.size() == (QSizeF(Size()) * ratio).toSize() ||
                            picture_.devicePixelRatio() == ratio;
        pixels_ = asMany ? picture_ : AtDeviceResolution(picture_, ratio);
        if (!CopiesDirectly(pixels_)) {
            pixels_ = pixels_.convertToFormat(pixels_.hasAlphaChannel()
                                                  ? QImage::Format_ARGB32_Premultiplied
                                                  : QImage::Format_RGB32);
        }
        ratio_ = ratio;
    }
    return ratio;
}

void DevicePicture::Paint(QPainter& painter, const QPointF& at, const QRegion& region) const {
    const double ratio = RatioFor(painter);
    if (const auto device = DeviceImage::FindUnder(painter); device && device->Ratio() == ratio) {
        const QPoint origin = device->OnDevice(at);
        for (const QRect& part : region) {
            device->Copy(origin, pixels_, pixels_.rect(), device->OnDevice(part));
        }
        return;
    }
    const QRectF covered(at, QSizeF(pixels_.size()) / ratio);
    // The picture's top left device pixel: `at` lies on the device grid.
    const QPoint corner = (at * ratio).toPoint();
    for (const QRect& part : region) {
        if (!covered.intersects(part)) {
            continue;
        }
        // The device pixels the part's clip takes, its edges rounded to the nearest device
        // pixel edge as the painter rounds them, measured in whole device pixels from the
        // picture's corner: measured in logical pixels, a part's edge that falls on half a
        // device pixel may round the other way and leave a row to the picture beneath.
        const QPoint from = (QPointF(part.topLeft()) * ratio).toPoint() - corner;
        const QPoint to = (QPointF(part.bottomRight() + QPoint(1, 1)) * ratio).toPoint() - corner;
        const QRect source = QRect(from, to - QPoint(1, 1)) & pixels_.rect();
        if (!source.isEmpty()) {
            painter.setClipRect(part);
            CopyDevicePixels(painter, QPointF(corner + source.topLeft()) / ratio, pixels_, source);
        }
    }
    painter.setClipping(false);
}
