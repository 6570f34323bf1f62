// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "paint_meter.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

PaintMeter::PaintMeter(QWidget& window) : window_(window) {
    // On the application, so the paint events of child widgets are seen as well.
    QCoreApplication::instance()->installEventFilter(this);
}

PaintMeter::~PaintMeter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void PaintMeter::Reset() {
    painted_ = QRegion();
    events_ = 0;
}

bool PaintMeter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == &window_) {
            const QPoint offset = widget->mapTo(&window_, QPoint(0, 0));
            painted_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
            ++events_;
        }
    }
    return false;
}

std::int64_t Area(const QRegion& region) {
    std::int64_t pixels = 0;
    for (const QRect& r : region) {
        pixels += static_cast<std::int64_t>(r.width()) * static_cast<std::int64_t>(r.height());
    }
    return pixels;
}
