// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The zoom's start-up check of Qt (ScreenZoomWorks): on the Qt releases it was made with it
// finds Qt zooming as needed, and leaves the screen as Qt set it up: its factor, ratio and
// geometry, and Qt's mark of scaling that decides how fonts are set up.

#include "screen_zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestScreenZoom : public QObject {
    Q_OBJECT
  private slots:
    void qtZoomsAsTheZoomNeedsAndTheScreenStaysAsItWas();
};

void TestScreenZoom::qtZoomsAsTheZoomNeedsAndTheScreenStaysAsItWas() {
    QScreen& screen = *QGuiApplication::primaryScreen();
    const double ratio = screen.devicePixelRatio();
    const double windowSystemRatio = WindowSystemRatio(screen);
    const QRect geometry = screen.geometry();
    const QRect windowSystem = WindowSystemGeometry(screen);
    const QFont font;
    const QFontInfo before(font);
    const QFontMetricsF metricsBefore(font);

    QVERIFY2(ScreenZoomWorks(screen), qVersion());
    QCOMPARE(screen.devicePixelRatio(), ratio);
    QCOMPARE(WindowSystemRatio(screen), windowSystemRatio);
    QCOMPARE(screen.geometry(), geometry);
    QCOMPARE(WindowSystemGeometry(screen), windowSystem);
    // Fonts are set up as before the check: the same face, at the same size and widths.
    const QFontInfo after(font);
    QCOMPARE(after.family(), before.family());
    QCOMPARE(after.pixelSize(), before.pixelSize());
    QCOMPARE(QFontMetricsF(font).horizontalAdvance(QStringLiteral("スタート 20秒")),
             metricsBefore.horizontalAdvance(QStringLiteral("スタート 20秒")));

    // Asked again, it answers what it found.
    QVERIFY(ScreenZoomWorks(screen));
    // And the zoom itself still works after the check.
    SetScreenZoom(screen, 1.5);
    QCOMPARE(screen.devicePixelRatio(), ratio * 1.5);
    SetScreenZoom(screen, 1.0);
    QCOMPARE(screen.devicePixelRatio(), ratio);
    QCOMPARE(screen.geometry(), geometry);
}

QTEST_MAIN(TestScreenZoom)
#include "test_screen_zoom.moc"
