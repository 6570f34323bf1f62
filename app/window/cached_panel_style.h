// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QProxyStyle>

#include <cstdint>
#include <vector>

// The application's style, with the panel of a line edit drawn once per look and then
// copied: the panel of a number box is a smoothed rounded frame, and drawing it anew each
// time a ride moves the box costs more than the rest of the box. Measured with L, -L and
// numbers (6 paired runs): a frame with its repaint 74 us (58-87) against 108 us (103-113)
// with Fusion drawing the panel at x1, 215 us (206-277) against 301 us (286-417) at x3.
class CachedPanelStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    CachedPanelStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

  private:
    // Everything the panel's pixels depend on.
    struct Look {
        QSize size;
        double ratio;  // device pixels per pixel
        std::uint32_t state;
        std::int64_t palette;
        int colourGroup;  // of the palette, which its key leaves out
        int lineWidth;
        bool operator==(const Look& o) const {
            return size == o.size && ratio == o.ratio && state == o.state && palette == o.palette &&
                   colourGroup == o.colourGroup && lineWidth == o.lineWidth;
        }
    };
    struct Drawn {
        Look look;
        QImage panel;
    };
    mutable std::vector<Drawn> drawn_;  // the few looks a box takes: focus, enabled, size
};
