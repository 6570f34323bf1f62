// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The way the program's repaints reach the X server, as started on screens of several
// sizes: over the connection where the lesson can never be shown at two and a half times
// its pixels or more, in shared memory where it can (in full screen at the least), whatever
// zoom it starts at, since the way cannot change once connected.

#include "shown_lesson.h"

#include <QFile>
#include <QtTest>

namespace {

// Whether the process maps memory it shares with the X server: a segment the server made
// and passed on (memfd) or one of System V's.
bool MapsSharedImages(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray all = maps.readAll();
    return all.contains(" /memfd:") || all.contains(" /SYSV");
}

}  // namespace

class TestImagePathX11 : public QObject {
    Q_OBJECT
  private slots:
    void followsTheScreen_data();
    void followsTheScreen();
};

void TestImagePathX11::followsTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usersOwn");  // QT_XCB_NO_MITSHM, empty: not set
    QTest::addColumn<bool>("shared");
    const QSize fullHd(1920, 1080);
    const QSize quadHd(2560, 1440);
    const QSize ultraHd(3840, 2160);
    // Full screen at 1920 x 1080 is x2.25, the most a session there reaches.
    QTest::addRow("1920 x 1080 at x1") << fullHd << QStringList() << QString() << false;
    QTest::addRow("1920 x 1080, --scale 3 fitted")
        << fullHd << QStringList{QStringLiteral("--scale"), QStringLiteral("3")} << QString()
        << false;
    // A x1 start there may be zoomed to x3 later, and 2560 x 1440 shows x3 whole.
    QTest::addRow("2560 x 1440 at x1") << quadHd << QStringList() << QString() << true;
    QTest::addRow("3840 x 2160 at x1") << ultraHd << QStringList() << QString() << true;
    QTest::addRow("3840 x 2160 at x3")
        << ultraHd << QStringList{QStringLiteral("--scale"), QStringLiteral("3")} << QString()
        << true;
    QTest::addRow("3840 x 2160, the user's own QT_XCB_NO_MITSHM")
        << ultraHd << QStringList() << QStringLiteral("1") << false;
}

void TestImagePathX11::followsTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QStringList, arguments);
    QFETCH(QString, usersOwn);
    QFETCH(bool, shared);
    ShownLesson lesson(screen);
    if (!usersOwn.isEmpty()) {
        lesson.SetEnvironment(QStringLiteral("QT_XCB_NO_MITSHM"), usersOwn);
    }
    lesson.Start(arguments);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Painted already (Start waits for that), so the backing store and its memory exist.
    QCOMPARE(MapsSharedImages(lesson.ProcessId()), shared);
    lesson.Close();
}

QTEST_GUILESS_MAIN(TestImagePathX11)

#include "test_image_path_x11.moc"
