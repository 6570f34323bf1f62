// The two built-in pictures: they decode as JPEG from the resources, have their sizes, and
// show their colours at the places the ride's lines and the figure's path depend on.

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

const QColor kWhite(255, 255, 255);
const QColor kBeige(239, 227, 175);
const QColor kPink(254, 174, 201);
const QColor kBlack(0, 0, 0);
const QColor kBandGrey(195, 195, 195);
const QColor kBandNavy(68, 74, 172);
const QColor kArrowBlue(20, 157, 211);
const QColor kCrownGreen(76, 163, 64);
const QColor kPotTeal(0, 139, 139);
const QColor kSkin(240, 229, 183);
const QColor kStripNavy(64, 74, 187);
const QColor kStripGrey(196, 193, 186);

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
    const QString bg = Background();

    QTest::addRow("sky top left") << bg << QPoint(10, 10) << kWhite;
    QTest::addRow("sky over the incline") << bg << QPoint(400, 150) << kWhite;
    QTest::addRow("lower floor") << bg << QPoint(200, 340) << kBeige;
    QTest::addRow("lower floor under the base") << bg << QPoint(650, 355) << kBeige;
    QTest::addRow("upper floor") << bg << QPoint(815, 150) << kBeige;
    QTest::addRow("upper floor low") << bg << QPoint(840, 300) << kBeige;

    QTest::addRow("triangle inside") << bg << QPoint(650, 250) << kPink;
    QTest::addRow("triangle near right angle") << bg << QPoint(720, 280) << kPink;
    QTest::addRow("base outline near foot") << bg << QPoint(350, 297) << kBlack;
    QTest::addRow("base outline near right angle") << bg << QPoint(735, 297) << kBlack;
    QTest::addRow("side outline near right angle") << bg << QPoint(748, 285) << kBlack;
    QTest::addRow("side outline near head") << bg << QPoint(748, 125) << kBlack;

    QTest::addRow("band on lower landing") << bg << QPoint(280, 269) << kBandGrey;
    QTest::addRow("band on incline") << bg << QPoint(450, 200) << kBandGrey;
    QTest::addRow("band on upper landing") << bg << QPoint(790, 78) << kBandGrey;
    for (const int y : {241, 242, 243, 295, 296, 297}) {
        QTest::addRow("lower landing outline y %d", y) << bg << QPoint(280, y) << kBandNavy;
    }
    for (const int y : {49, 50, 51, 104, 105, 106}) {
        QTest::addRow("upper landing outline y %d", y) << bg << QPoint(790, y) << kBandNavy;
    }
    QTest::addRow("sky above lower landing") << bg << QPoint(280, 238) << kWhite;
    QTest::addRow("sky above upper landing") << bg << QPoint(790, 46) << kWhite;

    QTest::addRow("belt arrow low") << bg << QPoint(400, 239) << kArrowBlue;
    QTest::addRow("belt arrow high") << bg << QPoint(650, 123) << kArrowBlue;
    QTest::addRow("base arrow left") << bg << QPoint(400, 312) << kArrowBlue;
    QTest::addRow("base arrow right") << bg << QPoint(700, 312) << kArrowBlue;
    QTest::addRow("side arrow high") << bg << QPoint(775, 150) << kArrowBlue;
    QTest::addRow("side arrow low") << bg << QPoint(775, 270) << kArrowBlue;

    QTest::addRow("tree crown") << bg << QPoint(62, 200) << kCrownGreen;
    QTest::addRow("tree pot") << bg << QPoint(57, 285) << kPotTeal;

    const QString fig = Figure();
    QTest::addRow("figure background top right") << fig << QPoint(35, 3) << kWhite;
    QTest::addRow("figure background left") << fig << QPoint(2, 40) << kWhite;
    QTest::addRow("figure strip right") << fig << QPoint(30, 55) << kStripNavy;
    QTest::addRow("figure strip middle") << fig << QPoint(20, 60) << kStripNavy;
    QTest::addRow("figure band corner") << fig << QPoint(36, 61) << kStripGrey;
    QTest::addRow("figure face") << fig << QPoint(22, 16) << kSkin;
    QTest::addRow("figure fist") << fig << QPoint(6, 6) << kSkin;
    QTest::addRow("figure hair") << fig << QPoint(22, 10) << kBlack;
    QTest::addRow("figure body") << fig << QPoint(22, 36) << kBlack;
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
    QTest::addRow("10m") << QRect(QPoint(505, 173), QPoint(550, 187));
    QTest::addRow("(1000cm)") << QRect(QPoint(508, 196), QPoint(612, 214));
    QTest::addRow("8m") << QRect(QPoint(534, 304), QPoint(566, 318));
    QTest::addRow("(800cm)") << QRect(QPoint(511, 324), QPoint(601, 342));
    QTest::addRow("6m") << QRect(QPoint(762, 193), QPoint(794, 207));
    QTest::addRow("(600cm)") << QRect(QPoint(740, 213), QPoint(830, 231));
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
