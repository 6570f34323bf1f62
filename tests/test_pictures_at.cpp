#include "background_picture.h"
#include "figure_picture.h"
#include "pictures_at.h"

#include <QGuiApplication>
#include <QtTest>

// The pictures the window is given for a ratio: drawn once for every ratio that gives them
// the same size in device pixels, and the same as a drawing made on the GUI thread.
class TestPicturesAt : public QObject {
    Q_OBJECT
  private slots:
    void ratiosOfOneSizeAreOnePicture_data();
    void ratiosOfOneSizeAreOnePicture();
    void drawnAsOnTheGuiThread();
    void cleanupTestCase() { FinishPictures(); }
};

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
    const QImage drawn = DrawBackgroundPicture(OutlineBackgroundTexts(), 2.5);
    QCOMPARE(BackgroundAt(2.5), drawn);
    QCOMPARE(FigureAt(2.5), DrawFigurePicture(2.5));
}

QTEST_MAIN(TestPicturesAt)
#include "test_pictures_at.moc"
