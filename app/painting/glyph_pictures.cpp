// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "glyph_pictures.h"

#include "device_pixels.h"

#include <QFont>
#include <QFontInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The painter keeps drawn glyphs only up to this many device pixels high, unless told
// otherwise in the environment.
int CachedGlyphLimit() {
    static const int limit = [] {
        const int told = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return told != 0 ? told : 64;
    }();
    return limit;
}

// The smallest rectangle within `area` holding every pixel with ink.
QRect InkBounds(const QImage& image, const QRect& area) {
    int left = area.right() + 1;
    int right = -1;
    int top = area.bottom() + 1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

bool GlyphPictures::Outlined(const QFont& font, double ratio) {
    // As the painter decides: by the glyphs' size in device pixels.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return pixels * ratio > CachedGlyphLimit();
}

bool GlyphPictures::Draw(QPainter& painter, const QTextLayout& text, const QPointF& origin,
                         const QColor& colour) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || text.lineCount() != 1 ||
        painter.device() == nullptr) {
        return false;
    }
    const double ratio = painter.device()->devicePixelRatioF();
    if (ratio != ratio_) {
        Clear();
        ratio_ = ratio;
    }
    const QFont font = text.font();
    const QString fontKey = font.key();  // built anew at each call: once a line
    const QString& chars = text.text();
    const QTextLine line = text.lineAt(0);
    std::vector<const Picture*> placed;
    for (int i = 0; i < chars.size(); ++i) {
        // The glyph's place as the line draws it.
        const QPointF place(origin.x() + line.cursorToX(i), origin.y());
        const QPointF onDevice = toDevice.map(place);
        const Key key{chars.at(i).unicode(), fontKey, colour.rgba(), onDevice.x(), onDevice.y()};
        const Picture& picture = PictureOf(key, font, place, toDevice);
        if (!picture.ink.isNull()) {
            placed.push_back(&picture);
        }
    }
    for (std::size_t a = 0; a < placed.size(); ++a) {
        const QRect inkA(placed[a]->where, placed[a]->ink.size());
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            if (inkA.intersects(QRect(placed[b]->where, placed[b]->ink.size()))) {
                return false;
            }
        }
    }
    const QTransform toLogical = toDevice.inverted();
    for (const Picture* glyph : placed) {
        CopyDevicePixels(painter, toLogical.map(QPointF(glyph->where)), glyph->ink,
                         glyph->ink.rect());
    }
    return true;
}

const GlyphPictures::Picture& GlyphPictures::PictureOf(const Key& key, const QFont& font,
                                                       const QPointF& place,
                                                       const QTransform& toDevice) {
    const auto found = pictures_.find(key);
    if (found != pictures_.end()) {
        return found->second;
    }
    // The glyph alone, laid out as the window lays out its texts and drawn at the very
    // same device pixels: the painter flattens the outlines' curves on the device, and
    // the same curves moved by whole pixels can fill a few edge pixels otherwise. Only
    // the glyph's surroundings are cleared and read; the image reaches from the device's
    // origin so that its pixels are the device's.
    QTextLayout glyph(QString(QChar(std::get<0>(key))), font);
    glyph.beginLayout();
    const QTextLine line = glyph.createLine();
    glyph.endLayout();
    const double margin = QFontInfo(font).pixelSize();
    const QRect around = toDevice
                             .mapRect(QRectF(place - QPointF(margin, margin),
                                             QSizeF(line.horizontalAdvance() + 2 * margin,
                                                    line.height() + 2 * margin)))
                             .toAlignedRect() &
                         QRect(0, 0, 1 << 15, 1 << 15);
    Picture picture;
    if (around.isEmpty()) {
        return pictures_.emplace(key, std::move(picture)).first->second;
    }
    QImage drawn(around.right() + 1, around.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = around.top(); y <= around.bottom(); ++y) {
        std::memset(drawn.scanLine(y) + around.left() * 4, 0, std::size_t(around.width()) * 4);
    }
    {
        QPainter painter(&drawn);
        painter.setClipRect(around);
        painter.setWorldTransform(toDevice);
        painter.setPen(QColor::fromRgba(std::get<2>(key)));
        glyph.draw(&painter, place);
    }
    const QRect ink = InkBounds(drawn, around);
    if (!ink.isNull()) {
        picture.ink = drawn.copy(ink);
        picture.where = ink.topLeft();
    }
    return pictures_.emplace(key, std::move(picture)).first->second;
}
