// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "cached_panel_style.h"

#include "device_pixels.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// More looks than a box ever shows; past it the oldest is drawn again when it returns.
constexpr std::size_t kLooksKept = 8;

}  // namespace

CachedPanelStyle::CachedPanelStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || frame == nullptr || painter->device() == nullptr ||
        painter->transform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Look look{frame->rect.size(),
                    painter->device()->devicePixelRatioF(),
                    static_cast<std::uint32_t>(frame->state),
                    frame->palette.cacheKey(),
                    static_cast<int>(frame->palette.currentColorGroup()),
                    frame->lineWidth};
    auto found = std::find_if(drawn_.begin(), drawn_.end(),
                              [&look](const Drawn& d) { return d.look == look; });
    if (found == drawn_.end()) {
        if (drawn_.size() == kLooksKept) {
            drawn_.erase(drawn_.begin());
        }
        QImage panel((QSizeF(look.size) * look.ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        panel.setDevicePixelRatio(look.ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter onPanel(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
        onPanel.end();
        drawn_.push_back(Drawn{look, std::move(panel)});
        found = std::prev(drawn_.end());
    }
    CopyDevicePixels(*painter, frame->rect.topLeft(), found->panel, found->panel.rect());
}
