// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "image_transfer.h"
#include "start_ratio.h"

#include <QtTest>

// How repaints reach the X server is chosen once, before the connection, from the ratio
// the lesson starts at: over the connection for the small images of the design size and
// up to twice its pixels, Qt's shared memory for the large ones. A user's own choice in
// the environment always stands.
class TestImageTransfer : public QObject {
    Q_OBJECT
  private slots:
    void followsTheStartRatio_data();
    void followsTheStartRatio();
    void startRatio_data();
    void startRatio();
    void cleanup() {
        qunsetenv("QT_XCB_NO_MITSHM");
        qunsetenv("QT_SCALE_FACTOR");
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

// Without an application object, written out: QTEST_APPLESS_MAIN leaves its macro's "..."
// empty, which Clang reports in C++17 with -Wpedantic.
int main(int argc, char* argv[]) {
    TestImageTransfer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_image_transfer.moc"
