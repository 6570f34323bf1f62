// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "ratio_painter.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

namespace {

// Reads the scale back from a painter opened on a scratch image: for 0.5, m11 is 0.5 if Qt scales,
// 1 if not.
bool PainterScalesAt(double ratio) {
    QImage device(4, 4, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    return painter.deviceTransform().m11() == ratio;
}

}  // namespace

bool QtScalesPaintingBelowOne() {
    static const bool scales = PainterScalesAt(0.5);
    return scales;
}

void BeginAtRatio(QPainter& painter, QPaintDevice& device) {
    painter.begin(&device);
    const double ratio = device.devicePixelRatioF();
    // Where Qt already scales, a second scale would apply the ratio twice: 0.75 would become
    // 0.5625.
    if (ratio < 1 && !QtScalesPaintingBelowOne()) {
        painter.scale(ratio, ratio);
    }
}
