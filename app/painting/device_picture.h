// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <utility>

class QPainter;

// A picture painted from a copy of it at the device resolution (see device_pixels.h): a
// picture drawn for the device's pixel ratio is that copy itself; any other is scaled once,
// at the first paint on a device of a new pixel ratio, and copied unscaled at every paint
// after.
class DevicePicture {
  public:
    DevicePicture() = default;
    explicit DevicePicture(QImage picture) : picture_(std::move(picture)) {}

    // Logical size.
    QSize Size() const { return picture_.deviceIndependentSize().toSize(); }

    // Paints the picture with its top left at `at` (logical pixels, on the device pixel
    // grid), within `region` (the paint's), one rectangle of the region at a time:
    // straight into the painted image where its pixels lie on whole device pixels
    // (device_image.h), otherwise through the painter within a single clip rectangle,
    // where the whole region would cut the picture into spans that are shared out among
    // threads at a cost of more than the copying. Leaves the painter's own clipping off,
    // as a paint event starts it.
    void Paint(QPainter& painter, const QPointF& at, const QRegion& region) const;

  private:
    double RatioFor(QPainter& painter) const;  // the painter's, with the copy made for it

    QImage picture_;
    mutable QImage pixels_;  // at ratio_
    mutable double ratio_ = 0;
};
