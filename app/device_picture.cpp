#include "device_picture.h"

#include "device_pixels.h"

#include <QPaintDevice>
#include <QPainter>

void DevicePicture::Paint(QPainter& painter, const QPointF& at) const {
    const double ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1;
    if (ratio != ratio_ || pixels_.isNull()) {
        pixels_ = AtDeviceResolution(picture_, ratio);
        ratio_ = ratio;
    }
    CopyDevicePixels(painter, at, pixels_, pixels_.rect());
}
