// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_image.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <optional>

// The window copies its repeated pictures straight into the image it paints on. What it
// writes must be what the painter would have drawn, pixel for pixel, and it must leave
// the copying to the painter wherever it cannot copy whole device pixels.
class TestDeviceImage : public QObject {
    Q_OBJECT
  private slots:
    void blendsAsThePainterDraws_data();
    void blendsAsThePainterDraws();
    void copiesOnlyWithinTheGivenPixels();
    void leavesToThePainter_data();
    void leavesToThePainter();
};

namespace {

// Premultiplied pixels of every kind a smoothed line leaves: none, whole and part cover.
QImage RandomLayer(const QSize& size, quint32 seed) {
    QRandomGenerator random(seed);
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const quint32 kind = random.bounded(4);
            const int alpha = kind == 0   ? 0
                              : kind == 1 ? 255
                                          : static_cast<int>(random.bounded(256));
            const auto channel = [&] { return static_cast<int>(random.bounded(alpha + 1)); };
            layer.setPixel(x, y, qRgba(channel(), channel(), channel(), alpha));
        }
    }
    return layer;
}

QImage RandomBackground(const QSize& size, QImage::Format format, quint32 seed) {
    QRandomGenerator random(seed);
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, 0xff000000U | random.bounded(0x1000000U));
        }
    }
    return image;
}

}  // namespace

void TestDeviceImage::blendsAsThePainterDraws_data() {
    QTest::addColumn<QImage::Format>("under");
    QTest::addColumn<bool>("opaqueSource");
    QTest::addColumn<int>("width");  // odd widths leave pixels past the last four
    for (const int width : {1, 3, 4, 7, 37}) {
        QTest::addRow("layer over an opaque image, %d wide", width)
            << QImage::Format_RGB32 << false << width;
        QTest::addRow("layer over a premultiplied image, %d wide", width)
            << QImage::Format_ARGB32_Premultiplied << false << width;
    }
    QTest::addRow("opaque picture over an opaque image") << QImage::Format_RGB32 << true << 37;
    QTest::addRow("opaque picture over a premultiplied image")
        << QImage::Format_ARGB32_Premultiplied << true << 37;
}

void TestDeviceImage::blendsAsThePainterDraws() {
    QFETCH(QImage::Format, under);
    QFETCH(bool, opaqueSource);
    QFETCH(int, width);
    const QSize size(width, 23);
    const QImage source =
        opaqueSource ? RandomBackground(size, QImage::Format_RGB32, 7) : RandomLayer(size, 11);
    QImage byPainter = RandomBackground(QSize(60, 40), under, 3);
    QImage direct = byPainter;
    const QPoint at(9, 5);
    {
        QPainter painter(&byPainter);
        painter.drawImage(at, source);
    }
    {
        QPainter painter(&direct);
        const std::optional<DeviceImage> device = DeviceImage::FindUnder(painter);
        QVERIFY(device.has_value());
        device->Copy(at, source, source.rect(), direct.rect());
    }
    QCOMPARE(direct, byPainter);
}

void TestDeviceImage::copiesOnlyWithinTheGivenPixels() {
    // Twice the pixels, and a painter moved: logical (10, 4) is device (23, 11).
    QImage image = RandomBackground(QSize(120, 80), QImage::Format_RGB32, 5);
    image.setDevicePixelRatio(2);
    const QImage before = image;
    const QImage source = RandomLayer(QSize(40, 30), 13);
    QPainter painter(&image);
    painter.translate(1.5, 1.5);
    const std::optional<DeviceImage> device = DeviceImage::FindUnder(painter);
    QVERIFY(device.has_value());
    QCOMPARE(device->Ratio(), 2);
    QCOMPARE(device->OnDevice(QPointF(10, 4)), QPoint(23, 11));
    QCOMPARE(device->OnDevice(QRect(10, 4, 5, 6)), QRect(23, 11, 10, 12));
    const QRect within(30, 20, 8, 5);
    device->Copy(QPoint(20, 10), source, QRect(2, 3, 30, 20), within);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected =
                within.contains(x, y)
                    ? BlendOver(source.pixel(x - 20 + 2, y - 10 + 3), before.pixel(x, y))
                    : before.pixel(x, y);
            if (image.pixel(x, y) != expected) {
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }
}

void TestDeviceImage::leavesToThePainter_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("clipped") << "clip";
    QTest::newRow("half opacity") << "opacity";
    QTest::newRow("another composition") << "composition";
    QTest::newRow("a pixel and a half") << "ratio 1.5";
    QTest::newRow("half a pixel off the device grid") << "offset";
    QTest::newRow("turned") << "rotate";
    QTest::newRow("an 8-bit image") << "format";
}

void TestDeviceImage::leavesToThePainter() {
    QFETCH(QString, what);
    QImage image(40, 40, what == "format" ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(Qt::white);
    if (what == "ratio 1.5") {
        image.setDevicePixelRatio(1.5);
    }
    QPainter painter(&image);
    if (what == "clip") {
        painter.setClipRect(0, 0, 10, 10);
    } else if (what == "opacity") {
        painter.setOpacity(0.5);
    } else if (what == "composition") {
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    } else if (what == "offset") {
        painter.translate(0.5, 0);
    } else if (what == "rotate") {
        painter.rotate(90);
    }
    QVERIFY(!DeviceImage::FindUnder(painter).has_value());
}

QTEST_MAIN(TestDeviceImage)
#include "test_device_image.moc"
