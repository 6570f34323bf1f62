// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "screen_cover.h"

#include <QtTest>

// Full screen is exactly the screen: at the ratio chosen, the window's whole size rounds to
// the screen's pixels as Qt rounds a size to the window system (size x ratio) and back.
class TestScreenCover : public QObject {
    Q_OBJECT
  private slots:
    void coversExactly_data();
    void coversExactly();
};

void TestScreenCover::coversExactly_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("largest");  // the ratio the lesson fits the screen at
    const QSize lesson(851, 364);
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << 1920.0 / lesson.width();
    QTest::addRow("weston's 1280 x 800") << QSize(1280, 800) << 1280.0 / lesson.width();
    QTest::addRow("1366 x 768") << QSize(1366, 768) << 1366.0 / lesson.width();
    QTest::addRow("640 x 480, below 1") << QSize(640, 480) << 640.0 / lesson.width();
    QTest::addRow("3840 x 2160") << QSize(3840, 2160) << 3840.0 / lesson.width();
    QTest::addRow("a tall screen") << QSize(1080, 1920) << 1080.0 / lesson.width();
    QTest::addRow("asked below the fit") << QSize(1920, 1080) << 1.25;
}

void TestScreenCover::coversExactly() {
    QFETCH(QSize, screen);
    QFETCH(double, largest);
    const QSize lesson(851, 364);
    const std::optional<ScreenCover> cover = CoverScreenAt(largest, screen, lesson);
    QVERIFY(cover.has_value());
    QVERIFY(cover->ratio <= largest);
    QVERIFY2(cover->ratio > largest * 0.99, qPrintable(QString::number(cover->ratio)));
    QVERIFY(cover->size.width() >= lesson.width() && cover->size.height() >= lesson.height());
    QCOMPARE(cover->size * cover->ratio, screen);  // to the window system (qRound)
    QCOMPARE(QSize(qRound(screen.width() / cover->ratio), qRound(screen.height() / cover->ratio)),
             cover->size);  // and back
}

// Without an application object, written out: QTEST_APPLESS_MAIN leaves its macro's "..."
// empty, which Clang reports in C++17 with -Wpedantic.
int main(int argc, char* argv[]) {
    TestScreenCover test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_cover.moc"
