// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

// A picture painted a part at a time must show in each part what painting it whole shows,
// at every ratio, wherever the parts' edges fall within a device pixel.
class TestDevicePicture : public QObject {
    Q_OBJECT
  private slots:
    void samePixelsWhateverPartIsPainted_data();
    void samePixelsWhateverPartIsPainted();
};

namespace {

// A picture of stripes one device pixel high at `ratio`: a row left out or moved shows.
QImage Stripes(double ratio) {
    QImage picture(QSize(60, 90), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(y * 7 % 256, x * 11 % 256, (x + y) % 2 * 255));
        }
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage Painted(const DevicePicture& picture, const QPointF& at, double ratio,
               const QRegion& region) {
    QImage image((QSizeF(200, 200) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Paint(painter, at, region);
    return image;
}

}  // namespace

void TestDevicePicture::samePixelsWhateverPartIsPainted_data() {
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.0, 1.25, 1.5, 1.199997, 2.0, 2.5}) {
        QTest::addRow("at %s", qPrintable(QString::number(ratio, 'g', 7))) << ratio;
    }
}

void TestDevicePicture::samePixelsWhateverPartIsPainted() {
    QFETCH(double, ratio);
    const DevicePicture picture(Stripes(ratio));
    // On the device grid, off the logical one: as the figure stands.
    const QPointF at(std::round(31.3 * ratio) / ratio, std::round(47.7 * ratio) / ratio);
    const QImage whole = Painted(picture, at, ratio, QRegion(0, 0, 200, 200));
    // Rows of every height one under the other, and columns across them.
    QRegion parts;
    for (int top = 40, height = 1; top < 150; top += height, height = height % 5 + 1) {
        parts += QRegion(20, top, 30 + top % 7, height);
    }
    parts += QRegion(60, 30, 3, 130) + QRegion(64, 30, 1, 130) + QRegion(66, 30, 2, 130);
    const QImage part = Painted(picture, at, ratio, parts);
    for (const QRect& r : parts) {
        // The device pixels of the part, its edges rounded as the painter rounds a clip.
        const QRect device(
            (QPointF(r.topLeft()) * ratio).toPoint(),
            (QPointF(r.bottomRight() + QPoint(1, 1)) * ratio).toPoint() - QPoint(1, 1));
        QCOMPARE(part.copy(device), whole.copy(device));
    }
}

QTEST_MAIN(TestDevicePicture)
#include "test_device_picture.moc"
