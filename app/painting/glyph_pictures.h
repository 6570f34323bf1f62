// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <map>
#include <tuple>

class QFont;
class QPainter;
class QPointF;
class QTextLayout;
class QTransform;

// Qt's painter keeps the glyphs it draws only up to a size (64 device pixels by default);
// larger text is filled from its glyphs' outlines at every paint. The time display is
// that large from two and a half device pixels a pixel on, and its new text every third
// frame of a ride would then cost a fifth of the ride. Here each glyph is filled once for
// each place on the device it takes (a right-aligned number's digits take few) and copied
// at every paint after.
class GlyphPictures {
  public:
    // Whether the painter fills `font`'s glyphs from their outlines at `ratio` device
    // pixels a pixel, as Qt decides it (QT_MAX_CACHED_GLYPH_SIZE raises its limit).
    static bool Outlined(const QFont& font, double ratio);

    // Draws the one line of `text` in `colour` with its top left at `origin`, with the
    // very pixels text.draw(&painter, origin) would give. Draws nothing and returns false
    // where it cannot promise them: glyphs whose ink would share a device pixel (filled
    // together, their edges add up otherwise), or a painter turned or sheared. The caller
    // then draws the text itself.
    bool Draw(QPainter& painter, const QTextLayout& text, const QPointF& origin,
              const QColor& colour);

    // Lets every picture go: for a new device pixel ratio.
    void Clear() { pictures_.clear(); }

  private:
    // A glyph's character, font, colour and place on the device.
    using Key = std::tuple<char16_t, QString, QRgb, double, double>;
    struct Picture {
        QImage ink;    // device pixels, premultiplied; empty for a glyph without ink
        QPoint where;  // its top left on the device
    };
    const Picture& PictureOf(const Key& key, const QFont& font, const QPointF& place,
                             const QTransform& toDevice);

    std::map<Key, Picture> pictures_;
    double ratio_ = 0;
};
