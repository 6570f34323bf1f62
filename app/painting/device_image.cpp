// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_image.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool Whole(double value) {
    return value == std::round(value);
}

bool IsOpaqueFormat(QImage::Format format) {
    return format == QImage::Format_RGB32;
}

// `count` premultiplied pixels blended over a row, as BlendOver does pixel by pixel: the
// same sums, four pixels at a time, and the layer's empty stretches passed over. Measured
// at x3 with L, -L and numbers (6 paired runs): a frame with its repaint 281 us (241-309)
// against 437 us (344-464) with the pixel-by-pixel loop alone; at x1 no difference.
void BlendRow(QRgb* out, const QRgb* in, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(0x80);
    for (; x + 4 <= count; x += 4) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(over, zero)) == 0xffff) {
            continue;  // nothing drawn on these four
        }
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        // 255 - alpha in both 16-bit halves of each pixel, then in all four channels.
        __m128i alpha = _mm_srli_epi32(over, 24);
        alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
        const __m128i keep = _mm_sub_epi16(full, alpha);
        const auto times = [&](__m128i channels, __m128i by) {
            __m128i t = _mm_mullo_epi16(channels, by);
            t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
            return _mm_srli_epi16(t, 8);
        };
        const __m128i low = times(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi32(keep, keep));
        const __m128i high = times(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi32(keep, keep));
        const __m128i blended = _mm_add_epi32(over, _mm_packus_epi16(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), blended);
    }
#endif
    for (; x < count; ++x) {
        out[x] = BlendOver(in[x], out[x]);
    }
}

}  // namespace

bool CopiesDirectly(const QImage& pixels) {
    return pixels.format() == QImage::Format_RGB32 ||
           pixels.format() == QImage::Format_ARGB32_Premultiplied;
}

std::optional<DeviceImage> DeviceImage::FindUnder(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping() ||
        painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return std::nullopt;
    }
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    auto* image = static_cast<QImage*>(device);
    // The painter writes to this very image's pixels; a shared one would be copied by
    // the first write, away from them.
    if (!CopiesDirectly(*image) || !image->isDetached()) {
        return std::nullopt;
    }
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() ||
        toDevice.m11() < 1 || !Whole(toDevice.m11()) || !Whole(toDevice.dx()) ||
        !Whole(toDevice.dy())) {
        return std::nullopt;
    }
    return DeviceImage(*image, static_cast<int>(toDevice.m11()),
                       QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy())));
}

QRect DeviceImage::OnDevice(const QRect& logical) const {
    return QRect(logical.topLeft() * ratio_ + offset_, logical.size() * ratio_);
}

QPoint DeviceImage::OnDevice(const QPointF& logical) const {
    return (logical * ratio_).toPoint() + offset_;
}

void DeviceImage::Copy(const QPoint& at, const QImage& pixels, const QRect& source,
                       const QRect& within) const {
    // The target, cut to `within`, to the image and to what the source holds.
    const QPoint shift = source.topLeft() - at;  // target pixel + shift = source pixel
    const QRect target =
        QRect(at, source.size()) & within & image_->rect() & pixels.rect().translated(-shift);
    if (target.isEmpty()) {
        return;
    }
    const auto count = static_cast<std::size_t>(target.width());
    const bool opaque = IsOpaqueFormat(pixels.format());
    const qsizetype inStride = pixels.bytesPerLine();
    const qsizetype outStride = image_->bytesPerLine();
    const uchar* inRow = pixels.constBits() + (target.top() + shift.y()) * inStride;
    uchar* outRow = image_->bits() + target.top() * outStride;
    for (int y = target.top(); y <= target.bottom(); ++y, inRow += inStride, outRow += outStride) {
        const auto* in = reinterpret_cast<const QRgb*>(inRow) + (target.left() + shift.x());
        auto* out = reinterpret_cast<QRgb*>(outRow) + target.left();
        if (opaque) {
            std::memcpy(out, in, count * sizeof(QRgb));
        } else {
            BlendRow(out, in, static_cast<int>(count));
        }
    }
}
