// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The zoom's steps, the fitting of a zoom to a screen and the reading of a zoom written by
// the teacher or kept by the settings.

#include "zoom_steps.h"

#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The window's client area at zoom 1, in pixels.
const QSizeF kLesson(851, 364);

}  // namespace

class TestZoomSteps : public QObject {
    Q_OBJECT
  private slots:
    void stepsAtLeastTheseInOrder();
    void stepAboveAndBelow_data();
    void stepAboveAndBelow();
    void fittingZoom_data();
    void fittingZoom();
    void readZoom_data();
    void readZoom();
};

void TestZoomSteps::stepsAtLeastTheseInOrder() {
    for (const double wanted : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        QVERIFY2(
            std::find(std::begin(kZoomSteps), std::end(kZoomSteps), wanted) != std::end(kZoomSteps),
            qPrintable(QString::number(wanted)));
    }
    QVERIFY(std::is_sorted(std::begin(kZoomSteps), std::end(kZoomSteps)));
}

void TestZoomSteps::stepAboveAndBelow_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<std::optional<double>>("above");
    QTest::addColumn<std::optional<double>>("below");
    const std::optional<double> none;
    QTest::addRow("1") << 1.0 << std::optional(1.25) << std::optional(0.75);
    QTest::addRow("smallest") << 0.5 << std::optional(0.75) << none;
    QTest::addRow("below the smallest") << 0.3 << std::optional(0.5) << none;
    QTest::addRow("largest") << 3.0 << none << std::optional(2.5);
    QTest::addRow("fitted 2.25") << 2.25 << std::optional(2.5) << std::optional(2.0);
    QTest::addRow("fitted 0.94") << 0.94 << std::optional(1.0) << std::optional(0.75);
    QTest::addRow("1.5 from arithmetic")
        << 1.5000000001 << std::optional(2.0) << std::optional(1.25);
}

void TestZoomSteps::stepAboveAndBelow() {
    QFETCH(double, zoom);
    QFETCH(std::optional<double>, above);
    QFETCH(std::optional<double>, below);
    QCOMPARE(ZoomStepAbove(zoom), above);
    QCOMPARE(ZoomStepBelow(zoom), below);
}

void TestZoomSteps::fittingZoom_data() {
    QTest::addColumn<double>("wanted");
    QTest::addColumn<QSizeF>("sizeAtOne");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<double>("zoom");
    QTest::addRow("1 on 1920 x 1080") << 1.0 << kLesson << QSize(1920, 1080) << 1.0;
    QTest::addRow("2 on 1920 x 1080") << 2.0 << kLesson << QSize(1920, 1080) << 2.0;
    QTest::addRow("3 on 1920 x 1080") << 3.0 << kLesson << QSize(1920, 1080) << 2.25;
    QTest::addRow("full screen 1920 x 1080")
        << kLargestZoom << kLesson << QSize(1920, 1080) << 2.25;
    QTest::addRow("full screen 1024 x 768") << kLargestZoom << kLesson << QSize(1024, 768) << 1.2;
    QTest::addRow("1 on 640 x 480") << 1.0 << kLesson << QSize(640, 480) << 0.75;
    QTest::addRow("1 on 800 x 600") << 1.0 << kLesson << QSize(800, 600) << 0.94;
    // A window that fits exactly: 1280 / (1280 / 1.15) comes out a hair under 1.15.
    QTest::addRow("an exact fit of 1.15")
        << kLargestZoom << QSizeF(1280 / 1.15, 364) << QSize(1280, 1024) << 1.15;
    // Wider than the lesson: the height is what bounds the zoom.
    QTest::addRow("full screen 2560 x 720") << kLargestZoom << kLesson << QSize(2560, 720) << 1.97;
    QTest::addRow("1 on 1920 x 300") << 1.0 << kLesson << QSize(1920, 300) << 0.82;
    // QT_SCALE_FACTOR=3 makes the window 2553 x 1092 at zoom 1.
    QTest::addRow("1 at factor 3 on 1920 x 1080")
        << 1.0 << kLesson * 3 << QSize(1920, 1080) << 0.75;
    QTest::addRow("a tiny screen gets the smallest")
        << 1.0 << kLesson << QSize(100, 50) << kSmallestZoom;
    QTest::addRow("below 1 where 1 fits") << 0.5 << kLesson << QSize(1920, 1080) << 0.5;
}

void TestZoomSteps::fittingZoom() {
    QFETCH(double, wanted);
    QFETCH(QSizeF, sizeAtOne);
    QFETCH(QSize, room);
    QFETCH(double, zoom);
    const double fitted = FittingZoom(wanted, sizeAtOne, room);
    QCOMPARE(fitted, zoom);
    // The window, rounded to whole pixels as the window system makes it, fits the room.
    if (fitted > kSmallestZoom) {
        QVERIFY(qRound(sizeAtOne.width() * fitted) <= room.width());
        QVERIFY(qRound(sizeAtOne.height() * fitted) <= room.height());
    }
}

void TestZoomSteps::readZoom_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("zoom");
    const std::optional<double> none;
    QTest::addRow("1.5") << "1.5" << std::optional(1.5);
    QTest::addRow("2") << "2" << std::optional(2.0);
    QTest::addRow("spaces") << " 0.75 " << std::optional(0.75);
    QTest::addRow("too large is taken down") << "40" << std::optional(kLargestZoom);
    QTest::addRow("0") << "0" << none;
    QTest::addRow("negative") << "-1.5" << none;
    QTest::addRow("a word") << "big" << none;
    QTest::addRow("a number and more") << "1.5x" << none;
    QTest::addRow("empty") << "" << none;
    QTest::addRow("not a number") << "nan" << none;
    QTest::addRow("infinite") << "inf" << none;
    QTest::addRow("a comma") << "1,5" << none;
}

void TestZoomSteps::readZoom() {
    QFETCH(QString, text);
    QFETCH(std::optional<double>, zoom);
    QCOMPARE(ReadZoom(text), zoom);
}

// Without an application object, written out: QTEST_APPLESS_MAIN leaves its macro's "..."
// empty, which Clang reports in C++17 with -Wpedantic.
int main(int argc, char* argv[]) {
    TestZoomSteps test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_zoom_steps.moc"
