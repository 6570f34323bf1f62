// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The two built-in pictures: they decode as JPEG from the resources, have their sizes, and
// show their colours at the places the ride's lines and the figure's path depend on.

#include "picture_landmarks.h"
#include "pictures.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

using namespace picture_landmarks;

// JPEG shifts flat colours a little and smears thin lines a bit more.
constexpr int kTolerance = 24;

QString Background() {
    return QString::fromLatin1(pictures::kBackgroundPicture);
}
QString Figure() {
    return QString::fromLatin1(pictures::kFigurePicture);
}

QImage Load(const QString& path) {
    QImageReader reader(path, "jpeg");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

bool Near(const QColor& actual, const QColor& expected) {
    return std::abs(actual.red() - expected.red()) <= kTolerance &&
           std::abs(actual.green() - expected.green()) <= kTolerance &&
           std::abs(actual.blue() - expected.blue()) <= kTolerance;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private slots:
    void decodesAsJpegWithItsSize_data();
    void decodesAsJpegWithItsSize();
    void colourAt_data();
    void colourAt();
    void labelHasInk_data();
    void labelHasInk();
    void figureStripMeetsBand_data();
    void figureStripMeetsBand();
};

void TestPictures::decodesAsJpegWithItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addRow("background") << Background() << QSize(852, 365);
    QTest::addRow("figure") << Figure() << QSize(38, 64);
}

void TestPictures::decodesAsJpegWithItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), size);
}

void TestPictures::colourAt_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("expected");
    for (const picture_landmarks::Landmark& landmark : picture_landmarks::Colours()) {
        const bool background = landmark.picture == picture_landmarks::Picture::Background;
        QTest::addRow("%s", qPrintable(landmark.name))
            << (background ? Background() : Figure()) << landmark.pixel << landmark.colour;
    }
}

void TestPictures::colourAt() {
    QFETCH(QString, path);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, expected);
    const QImage picture = Load(path);
    QVERIFY(!picture.isNull());
    const QColor actual = picture.pixelColor(pixel);
    QVERIFY2(Near(actual, expected), qPrintable(QStringLiteral("found %1, %2, %3")
                                                    .arg(actual.red())
                                                    .arg(actual.green())
                                                    .arg(actual.blue())));
}

// Each dimension label is black text inside its box: a good share of the box is dark.
void TestPictures::labelHasInk_data() {
    QTest::addColumn<QRect>("box");
    for (const picture_landmarks::LabelBox& label : picture_landmarks::kLabels) {
        QTest::addRow("%s", label.name) << label.box;
    }
}

void TestPictures::labelHasInk() {
    QFETCH(QRect, box);
    const QImage picture = Load(Background());
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (picture.pixelColor(x, y).lightness() < 60) {
                ++dark;
            }
        }
    }
    const int area = box.width() * box.height();
    QVERIFY2(dark * 5 >= area, qPrintable(QStringLiteral("%1 dark of %2").arg(dark).arg(area)));
}

// Along the ride the figure stands on the band: just right of the figure, the band's outline
// continues its strip, with sky above and grey below. The figure's place follows the ride: Left
// is the ride position P, Top is P * -63 / 138 + 4800 twips, both drawn at the nearest pixel.
void TestPictures::figureStripMeetsBand_data() {
    QTest::addColumn<int>("ridePosition");
    for (const int p : {4968, 6120, 7560, 9000, 10440}) {
        QTest::addRow("P %d", p) << p;
    }
}

void TestPictures::figureStripMeetsBand() {
    QFETCH(int, ridePosition);
    const QImage background = Load(Background());
    const QImage figure = Load(Figure());
    const double topTwips = std::nearbyint(ridePosition * -63 / 138.0 + 4800.0);
    const QPoint origin(static_cast<int>(std::lround(ridePosition / 15.0)),
                        static_cast<int>(std::lround(topTwips / 15.0)));
    const int lastColumn = figure.width() - 1;
    const struct {
        int row;
        QColor inFigure;
        QColor onBand;
    } rows[] = {{47, kWhite, kWhite}, {54, kStripNavy, kBandNavy}, {60, kStripGrey, kBandGrey}};
    for (const auto& r : rows) {
        const QColor inFigure = figure.pixelColor(lastColumn, r.row);
        const QColor beside = background.pixelColor(origin + QPoint(lastColumn + 1, r.row));
        QVERIFY2(Near(inFigure, r.inFigure) && Near(beside, r.onBand),
                 qPrintable(QStringLiteral("row %1: figure %2, background %3")
                                .arg(r.row)
                                .arg(inFigure.name(), beside.name())));
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
