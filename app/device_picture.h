#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <utility>

class QPainter;

// A picture of logical size, painted from a copy of it at the device resolution (see
// device_pixels.h): the copy is made at the first paint on a device of a new pixel ratio
// and copied unscaled at every paint after.
class DevicePicture {
  public:
    DevicePicture() = default;
    explicit DevicePicture(QImage picture) : picture_(std::move(picture)) {}

    // Logical size.
    QSize Size() const { return picture_.size(); }

    // Paints the picture with its top left at `at` (logical pixels, on the device pixel
    // grid), within the painter's clipping.
    void Paint(QPainter& painter, const QPointF& at) const;
    // The same, but only the part within `part` (logical pixels).
    void Paint(QPainter& painter, const QPointF& at, const QRect& part) const;

  private:
    double RatioFor(QPainter& painter) const;  // the painter's, with the copy made for it

    QImage picture_;
    mutable QImage pixels_;  // at ratio_
    mutable double ratio_ = 0;
};
