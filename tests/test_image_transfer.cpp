// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "image_transfer.h"
#include "kept_view.h"
#include "start_ratio.h"
#include "x_screen_size.h"

#include <QtTest>

// How repaints reach the X server is chosen once, before the connection, from the most
// the lesson can reach on the X screen (its full screen there), or without a screen to
// ask, from the ratio it starts at: over the connection for the small images of the
// design size and up to twice its pixels, Qt's shared memory for the large ones. A user's
// own choice in the environment always stands. (test_image_path_x11 starts the program.)
class TestImageTransfer : public QObject {
    Q_OBJECT
  private slots:
    void followsTheStartRatio_data();
    void followsTheStartRatio();
    void startRatio_data();
    void startRatio();
    void startRatioOfTheViewAskedOrKept_data();
    void startRatioOfTheViewAskedOrKept();
    void largestRatioOnAScreen_data();
    void largestRatioOnAScreen();
    void noScreenAskedWithoutX11_data();
    void noScreenAskedWithoutX11();
    void cleanup() {
        qunsetenv("QT_XCB_NO_MITSHM");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_QPA_PLATFORM");
    }
};

void TestImageTransfer::followsTheStartRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QByteArray>("usersOwn");  // empty: not set
    QTest::addColumn<QByteArray>("expected");  // empty: left unset, Qt's shared memory
    QTest::addRow("design size") << 1.0 << QByteArray() << QByteArray("1");
    QTest::addRow("half the size") << 0.5 << QByteArray() << QByteArray("1");
    QTest::addRow("twice the pixels") << 2.0 << QByteArray() << QByteArray("1");
    QTest::addRow("two and a half") << 2.5 << QByteArray() << QByteArray();
    QTest::addRow("three times") << 3.0 << QByteArray() << QByteArray();
    QTest::addRow("the user's own, at the design size")
        << 1.0 << QByteArray("0") << QByteArray("0");
    QTest::addRow("the user's own, at three times") << 3.0 << QByteArray("1") << QByteArray("1");
}

void TestImageTransfer::followsTheStartRatio() {
    QFETCH(double, ratio);
    QFETCH(QByteArray, usersOwn);
    QFETCH(QByteArray, expected);
    if (!usersOwn.isEmpty()) {
        qputenv("QT_XCB_NO_MITSHM", usersOwn);
    }
    ChooseImageTransfer(ratio);
    QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), !expected.isEmpty());
    QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), expected);
    QCOMPARE(ImagesOverTheConnection(ratio), ratio < 2.5);
}

void TestImageTransfer::startRatio_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QByteArray>("scaleFactor");  // empty: not set
    QTest::addColumn<double>("expected");
    QTest::addRow("zoom alone") << 1.5 << QByteArray() << 1.5;
    QTest::addRow("zoom on Qt's scale factor") << 1.5 << QByteArray("2") << 3.0;
    QTest::addRow("a scale factor that is no number") << 2.0 << QByteArray("big") << 2.0;
    QTest::addRow("a scale factor of nothing") << 2.0 << QByteArray("0") << 2.0;
}

void TestImageTransfer::startRatio() {
    QFETCH(double, zoom);
    QFETCH(QByteArray, scaleFactor);
    QFETCH(double, expected);
    if (!scaleFactor.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", scaleFactor);
    }
    QCOMPARE(StartRatio(zoom), expected);
}

void TestImageTransfer::startRatioOfTheViewAskedOrKept_data() {
    QTest::addColumn<double>("asked");  // --scale, 0: none
    QTest::addColumn<bool>("askedFullScreen");
    QTest::addColumn<double>("keptZoom");  // 0: none kept
    QTest::addColumn<bool>("keptFullScreen");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("overTheConnection");
    QTest::addRow("nothing asked or kept") << 0.0 << false << 0.0 << false << 1.0 << true;
    QTest::addRow("--scale 3") << 3.0 << false << 0.0 << false << 3.0 << false;
    QTest::addRow("x3 kept") << 0.0 << false << 3.0 << false << 3.0 << false;
    QTest::addRow("x2 kept") << 0.0 << false << 2.0 << false << 2.0 << true;
    QTest::addRow("--scale 1 over a kept x3") << 1.0 << false << 3.0 << false << 1.0 << true;
    QTest::addRow("--scale 3 over a kept x1") << 3.0 << false << 1.0 << false << 3.0 << false;
    QTest::addRow("full screen kept") << 0.0 << false << 1.0 << true << 2.25 << true;
    QTest::addRow("--fullscreen") << 0.0 << true << 3.0 << false << 2.25 << true;
    QTest::addRow("--scale 3 over a kept full screen")
        << 3.0 << false << 1.0 << true << 3.0 << false;
}

void TestImageTransfer::startRatioOfTheViewAskedOrKept() {
    QFETCH(double, asked);
    QFETCH(bool, askedFullScreen);
    QFETCH(double, keptZoom);
    QFETCH(bool, keptFullScreen);
    QFETCH(double, expected);
    QFETCH(bool, overTheConnection);
    KeptView kept;
    if (keptZoom > 0) {
        kept.zoom = keptZoom;
    }
    kept.fullScreen = keptFullScreen;
    const ViewAtStart view = ChooseViewAtStart(
        asked > 0 ? std::optional<double>(asked) : std::nullopt, askedFullScreen, kept);
    QCOMPARE(StartRatio(view), expected);
    ChooseImageTransfer(StartRatio(view));
    QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), overTheConnection);
}

void TestImageTransfer::largestRatioOnAScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("overTheConnection");
    // The lesson is 851 x 364 device pixels at x1; full screen fits it to the whole screen.
    QTest::addRow("1366 x 768") << QSize(1366, 768) << 1.6 << true;
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << 2.25 << true;
    QTest::addRow("just x2.5 wide") << QSize(2128, 910) << 2.5 << false;
    QTest::addRow("2560 x 1440") << QSize(2560, 1440) << 3.0 << false;
    QTest::addRow("3840 x 2160") << QSize(3840, 2160) << 4.51 << false;
    QTest::addRow("two 1920 x 1080 side by side") << QSize(3840, 1080) << 2.96 << false;
}

void TestImageTransfer::largestRatioOnAScreen() {
    QFETCH(QSize, screen);
    QFETCH(double, expected);
    QFETCH(bool, overTheConnection);
    QCOMPARE(LargestRatioOn(screen), expected);
    ChooseImageTransfer(LargestRatioOn(screen));
    QCOMPARE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"), overTheConnection);
}

void TestImageTransfer::noScreenAskedWithoutX11_data() {
    QTest::addColumn<QByteArray>("display");           // DISPLAY
    QTest::addColumn<QByteArray>("platformVariable");  // QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("platformOption");    // -platform
    QTest::addRow("no display") << QByteArray() << QByteArray() << QByteArray();
    QTest::addRow("no X server there") << QByteArray(":32761") << QByteArray() << QByteArray();
    QTest::addRow("Wayland chosen") << QByteArray(":0") << QByteArray("wayland") << QByteArray();
    QTest::addRow("offscreen asked")
        << QByteArray(":0") << QByteArray("xcb") << QByteArray("offscreen");
}

void TestImageTransfer::noScreenAskedWithoutX11() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platformVariable);
    QFETCH(QByteArray, platformOption);
    const QByteArray displayBefore = qgetenv("DISPLAY");
    qputenv("DISPLAY", display);
    if (!platformVariable.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platformVariable);
    }
    const std::optional<QSize> size = XScreenSize(std::string(), platformOption.toStdString());
    qputenv("DISPLAY", displayBefore);
    QVERIFY(!size.has_value());
}

// Without an application object, written out: QTEST_APPLESS_MAIN leaves its macro's "..."
// empty, which Clang reports in C++17 with -Wpedantic.
int main(int argc, char* argv[]) {
    TestImageTransfer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_image_transfer.moc"
