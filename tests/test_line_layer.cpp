// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_pixels.h"
#include "line_layer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include <vector>

// A line layer keeps one drawn line and draws it anew only when it changes, wiping the
// old one. Whatever lines came before, what it paints must be what a fresh layer paints
// for the last: no trace of an earlier line left behind, in whatever part is painted.
class TestLineLayer : public QObject {
    Q_OBJECT
  private slots:
    void onlyTheLastLineShows_data();
    void onlyTheLastLineShows();
    void samePixelsWhateverPartIsPainted_data();
    void samePixelsWhateverPartIsPainted();
    void sameAsALineDrawnInPlace_data();
    void sameAsALineDrawnInPlace();
};

namespace {

constexpr double kWidth = 5;

QImage Painted(LineLayer& layer, const QLineF& line, const QColor& colour, double ratio,
               const QRegion& region) {
    QImage image((QSizeF(400, 300) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter;
    BeginAtImageRatio(painter, image);
    layer.Paint(painter, region, line, colour, kWidth);
    return image;
}

const QRegion kWhole(0, 0, 400, 300);

}  // namespace

void TestLineLayer::onlyTheLastLineShows_data() {
    QTest::addColumn<std::vector<QLineF>>("earlier");
    QTest::addColumn<QLineF>("last");
    QTest::addColumn<double>("ratio");
    const QLineF belt(20.5, 250.5, 300.5, 40.5);
    QTest::addRow("growing along the belt")
        << std::vector<QLineF>{QLineF(20.5, 250.5, 40.5, 235.5), QLineF(20.5, 250.5, 120.5, 175.5)}
        << belt << 1.0;
    QTest::addRow("shrinking") << std::vector<QLineF>{belt, QLineF(20.5, 250.5, 200.5, 115.5)}
                               << QLineF(20.5, 250.5, 60.5, 220.5) << 1.0;
    QTest::addRow("level line rising")
        << std::vector<QLineF>{QLineF(10.5, 200.5, 390.5, 200.5), QLineF(10.5, 190.5, 390.5, 190.5)}
        << QLineF(10.5, 100.5, 390.5, 100.5) << 1.0;
    QTest::addRow("upright line moving right")
        << std::vector<QLineF>{QLineF(50.5, 280.5, 50.5, 20.5), QLineF(51.5, 280.5, 51.5, 30.5)}
        << QLineF(53.5, 280.5, 53.5, 10.5) << 1.0;
    QTest::addRow("a point, then a line") << std::vector<QLineF>{QLineF(100.5, 100.5, 100.5, 100.5)}
                                          << QLineF(10.5, 10.5, 30.5, 30.5) << 1.0;
    QTest::addRow("a line, then a point") << std::vector<QLineF>{QLineF(10.5, 10.5, 300.5, 200.5)}
                                          << QLineF(100.5, 100.5, 100.5, 100.5) << 1.0;
    QTest::addRow("growing, twice the pixels")
        << std::vector<QLineF>{QLineF(20.5, 250.5, 40.5, 235.5), QLineF(20.5, 250.5, 120.5, 175.5)}
        << belt << 2.0;
    QTest::addRow("moving, twice the pixels")
        << std::vector<QLineF>{QLineF(30.5, 50.5, 330.5, 250.5)} << QLineF(35.5, 50.5, 335.5, 250.5)
        << 2.0;
}

void TestLineLayer::onlyTheLastLineShows() {
    QFETCH(std::vector<QLineF>, earlier);
    QFETCH(QLineF, last);
    QFETCH(double, ratio);
    LineLayer used;
    for (const QLineF& line : earlier) {
        Painted(used, line, QColor(255, 0, 255), ratio, kWhole);
    }
    LineLayer fresh;
    const QImage expected = Painted(fresh, last, QColor(255, 0, 255), ratio, kWhole);
    QCOMPARE(Painted(used, last, QColor(255, 0, 255), ratio, kWhole), expected);
    // A new colour is a new drawing too.
    LineLayer freshGreen;
    QCOMPARE(Painted(used, last, QColor(0, 255, 0), ratio, kWhole),
             Painted(freshGreen, last, QColor(0, 255, 0), ratio, kWhole));
}

void TestLineLayer::samePixelsWhateverPartIsPainted_data() {
    QTest::addColumn<double>("ratio");
    // At a fractional ratio a part's edge may fall within a device pixel, on half of one
    // (1.25, 1.5), or just off it (1.2 as Qt paints it); below 1 a device pixel, and the
    // smoothing in it, is more than a logical pixel.
    for (const double ratio : {0.5, 0.75, 1.0, 1.25, 1.5, 1.199997, 2.0, 2.5}) {
        QTest::addRow("at %s", qPrintable(QString::number(ratio, 'g', 7))) << ratio;
    }
}

void TestLineLayer::samePixelsWhateverPartIsPainted() {
    QFETCH(double, ratio);
    const QLineF line(20.5, 250.5, 300.5, 40.5);
    LineLayer layer;
    const QImage whole = Painted(layer, line, QColor(255, 0, 255), ratio, kWhole);
    // Strips across the line and a box over part of it: within each, what the whole shows.
    QRegion strips = QRegion(0, 36, 400, 12) + QRegion(0, 130, 400, 7) + QRegion(140, 0, 30, 300) +
                     QRegion(233, 87, 11, 9);
    // Strips of a few rows one under the other, as the repaint along a line asks for.
    for (int top = 150; top < 240; top += 6) {
        strips += QRegion(40 + top / 3, top, 90, 6);
    }
    const QImage part = Painted(layer, line, QColor(255, 0, 255), ratio, strips);
    for (const QRect& r : strips) {
        // The device pixels of the part, its edges rounded as the painter rounds a clip.
        const QRect device(
            (QPointF(r.topLeft()) * ratio).toPoint(),
            (QPointF(r.bottomRight() + QPoint(1, 1)) * ratio).toPoint() - QPoint(1, 1));
        QCOMPARE(part.copy(device), whole.copy(device));
    }
}

void TestLineLayer::sameAsALineDrawnInPlace_data() {
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("ratio");
    const QLineF belt(20.5, 250.5, 300.5, 40.5);
    const QLineF level(10.5, 200.5, 390.5, 200.5);
    const QLineF point(100.5, 100.5, 100.5, 100.5);
    // Whole ratios: the layer lies at whole logical pixels, which are whole device pixels
    // only there.
    for (const double ratio : {1.0, 2.0, 3.0}) {
        QTest::addRow("belt at %g", ratio) << belt << ratio;
        QTest::addRow("level line at %g", ratio) << level << ratio;
        QTest::addRow("a point at %g", ratio) << point << ratio;
        // Ends off the pixel centres, so the round ends fall elsewhere within a pixel.
        QTest::addRow("ends between pixels at %g", ratio)
            << QLineF(30.2, 60.7, 250.9, 170.4) << ratio;
    }
}

void TestLineLayer::sameAsALineDrawnInPlace() {
    QFETCH(QLineF, line);
    QFETCH(double, ratio);
    // The layer copies each round end from a disc drawn once; it must give the pixels of
    // a flat-ended line with a disc drawn at each end, smoothed, straight onto a layer.
    QImage drawn((QSizeF(400, 300) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 0, 255), kWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 255));
        painter.drawEllipse(line.p1(), kWidth / 2, kWidth / 2);
        painter.drawEllipse(line.p2(), kWidth / 2, kWidth / 2);
    }
    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        drawn.setDevicePixelRatio(1);
        painter.drawImage(QPoint(0, 0), drawn);
    }
    expected.setDevicePixelRatio(ratio);
    LineLayer layer;
    QCOMPARE(Painted(layer, line, QColor(255, 0, 255), ratio, kWhole), expected);
}

QTEST_MAIN(TestLineLayer)
#include "test_line_layer.moc"
