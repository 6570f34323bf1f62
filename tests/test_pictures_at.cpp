// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "background_picture.h"
#include "figure_picture.h"
#include "pictures_at.h"

#include <QGuiApplication>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <vector>

// The pictures the window is given for a ratio: drawn once for every ratio that gives them
// the same size in device pixels, and the same as a drawing made on the GUI thread.
class TestPicturesAt : public QObject {
    Q_OBJECT
  private slots:
    void ratiosOfOneSizeAreOnePicture_data();
    void ratiosOfOneSizeAreOnePicture();
    void drawnAsOnTheGuiThread();
    void bandsDrawTheWholePicture_data();
    void bandsDrawTheWholePicture();
    void sharedOutlinesDrawnAtOnce();
    void cleanupTestCase() { FinishPictures(); }
};

namespace {

// Empty when two drawings of the background have the same shapes: only the smoothing of an
// edge pixel here and there a few levels off, as drawings in bands of rows give (see
// background_picture.h); otherwise how far apart.
QString Apart(const QImage& banded, const QImage& whole) {
    if (banded.size() != whole.size() || banded.devicePixelRatio() != whole.devicePixelRatio()) {
        return QStringLiteral("another size or ratio");
    }
    qsizetype differing = 0;
    int most = 0;
    for (int y = 0; y < whole.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(banded.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x) {
            if (a[x] != b[x]) {
                ++differing;
                most = std::max({most, std::abs(qRed(a[x]) - qRed(b[x])),
                                 std::abs(qGreen(a[x]) - qGreen(b[x])),
                                 std::abs(qBlue(a[x]) - qBlue(b[x]))});
            }
        }
    }
    if (most > 4 || differing * 200 >= qsizetype(whole.width()) * whole.height()) {
        return QStringLiteral("%1 pixels differ, one by %2 levels").arg(differing).arg(most);
    }
    return QString();
}

}  // namespace

void TestPicturesAt::ratiosOfOneSizeAreOnePicture_data() {
    QTest::addColumn<double>("asked");  // drawn for
    QTest::addColumn<double>("painted");
    QTest::addColumn<bool>("same");
    QTest::addRow("1.2 and Qt's 1.199997") << 1.2 << 1.199997 << true;
    QTest::addRow("2.25 and a hair above") << 2.25 << 2.2500001 << true;
    QTest::addRow("1 and a hair below, the JPEGs") << 1.0 << 0.9999999 << true;
    QTest::addRow("1.2 and 1.25") << 1.2 << 1.25 << false;
}

void TestPicturesAt::ratiosOfOneSizeAreOnePicture() {
    QFETCH(double, asked);
    QFETCH(double, painted);
    QFETCH(bool, same);
    PreparePicturesAt(asked);
    QCOMPARE(BackgroundAt(painted).cacheKey() == BackgroundAt(asked).cacheKey(), same);
    QCOMPARE(FigureAt(painted).cacheKey() == FigureAt(asked).cacheKey(), same);
}

void TestPicturesAt::drawnAsOnTheGuiThread() {
    // The drawing thread is handed the texts' outlines: the picture is the one drawn here
    // with its fonts.
    const QString apart =
        Apart(BackgroundAt(2.5), DrawBackgroundPicture(OutlineBackgroundTexts(), 2.5));
    QVERIFY2(apart.isEmpty(), qPrintable(apart));
    QCOMPARE(FigureAt(2.5), DrawFigurePicture(2.5));
}

void TestPicturesAt::bandsDrawTheWholePicture_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("bands");
    for (const double ratio : {0.75, 1.0, 1.25, 1.5, 2.0, 2.25, 2.5, 3.0}) {
        for (const int bands : {2, 3, 4, 7}) {
            QTest::addRow("%g in %d bands", ratio, bands) << ratio << bands;
        }
    }
}

void TestPicturesAt::bandsDrawTheWholePicture() {
    QFETCH(double, ratio);
    QFETCH(int, bands);
    const BackgroundTexts texts = OutlineBackgroundTexts();
    const QString apart =
        Apart(DrawBackgroundPicture(texts, ratio, bands), DrawBackgroundPicture(texts, ratio, 1));
    QVERIFY2(apart.isEmpty(), qPrintable(apart));
}

// Several drawings at once from the same outlines, fresh ones each round as at a start
// (drawing a path the first time fills the caches its copies share): each picture is the
// one drawn alone, and every drawing ends.
void TestPicturesAt::sharedOutlinesDrawnAtOnce() {
    const QImage alone = DrawBackgroundPicture(OutlineBackgroundTexts(), 0.75, 7);
    for (int round = 0; round < 12; ++round) {
        const BackgroundTexts texts = OutlineBackgroundTexts();
        std::vector<std::future<QImage>> drawings;
        for (int i = 0; i < 6; ++i) {
            drawings.push_back(std::async(
                std::launch::async, [&texts] { return DrawBackgroundPicture(texts, 0.75, 7); }));
        }
        for (std::future<QImage>& drawing : drawings) {
            QVERIFY(drawing.wait_for(std::chrono::seconds(60)) == std::future_status::ready);
            QVERIFY(drawing.get() == alone);
        }
    }
}

QTEST_MAIN(TestPicturesAt)
#include "test_pictures_at.moc"
