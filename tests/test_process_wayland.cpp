// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "weston_shot.h"
#include "x_session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <functional>

// The program's own process on a desktop that offers Wayland: what it asks of the
// compositor (from the client side of the protocol, WAYLAND_DEBUG: a Wayland client cannot
// read another's window), what the compositor shows, and which window system it takes
// when an X server is offered beside the compositor.
class TestProcessWayland : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void nativeWaylandWindow();
    void bothOfferedOpensOnX11();
    void fullScreenIsExactlyTheScreen_data();
    void fullScreenIsExactlyTheScreen();
};

namespace {

constexpr int kWaitMs = 15000;

// Pixels of the start button's light orange, which nothing else in the window or on
// weston's screen shows.
int StartButtonPixels(const QImage& shot) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            n += shot.pixel(x, y) == qRgb(255, 192, 128);
        }
    }
    return n;
}

// Reads what the program writes on standard error into `said` until `done` holds or
// the wait is over.
bool ReadUntil(QProcess& program, QString& said, const std::function<bool()>& done) {
    QDeadlineTimer deadline(kWaitMs);
    while (!done() && !deadline.hasExpired() && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        said += QString::fromUtf8(program.readAllStandardError());
    }
    said += QString::fromUtf8(program.readAllStandardError());
    return done();
}

// Ends the program as the session does when the teacher logs out, and waits for it.
bool EndedCleanly(QProcess& program) {
    program.terminate();
    return program.waitForFinished(kWaitMs) && program.exitStatus() == QProcess::NormalExit &&
           program.exitCode() == 0;
}

}  // namespace

void TestProcessWayland::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
             "these tests need a Wayland compositor (./test.sh starts weston)");
    QVERIFY2(!WestonScreenshot().isNull(),
             "weston-screenshooter cannot read the screen (weston needs --debug)");
}

void TestProcessWayland::nativeWaylandWindow() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Chosen by hand: that wins over an X server on offer (DISPLAY may be set here).
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    QString said;
    // The first buffer handed to the compositor: the window has been asked for and painted.
    const bool painted =
        ReadUntil(program, said, [&] { return said.contains(QLatin1String("create_buffer")); });
    QVERIFY2(painted, qPrintable(said.right(2000)));
    for (const char* request :
         {"set_title(\"４.比例と反比例(Tevlar)\")", "set_app_id(\"org.example.escalator\")",
          "set_min_size(851, 364)", "set_max_size(851, 364)"}) {
        QVERIFY2(said.contains(QString::fromUtf8(request)), request);
    }
    QVERIFY(QTest::qWaitFor([] { return StartButtonPixels(WestonScreenshot()) > 4000; }, kWaitMs));

    QVERIFY(EndedCleanly(program));
    said += QString::fromUtf8(program.readAllStandardError());
    // An object is "interface@id" in libwayland's log before 1.23, "interface#id" from it on.
    QVERIFY(
        said.contains(QLatin1String("xdg_toplevel")) &&
        said.contains(QRegularExpression(QStringLiteral("xdg_toplevel[@#]\\d+\\.destroy\\(\\)"))));
    QVERIFY(QTest::qWaitFor([] { return StartButtonPixels(WestonScreenshot()) == 0; }, kWaitMs));
}

void TestProcessWayland::bothOfferedOpensOnX11() {
    XSession x;
    QVERIFY2(x.Connected(), "this test needs an X server beside the compositor (DISPLAY)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(x.WaitForWindow(QStringLiteral("Tevlar"), kWaitMs) != 0);
    QVERIFY(EndedCleanly(program));
    // Not one request went to the compositor.
    const QString said = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!said.contains(QLatin1String("wl_display")), qPrintable(said.left(2000)));
    QCOMPARE(StartButtonPixels(WestonScreenshot()), 0);
}

void TestProcessWayland::fullScreenIsExactlyTheScreen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("--fullscreen") << QStringList{"--fullscreen"};
    QTest::addRow("after --scale 1.25") << QStringList{"--scale", "1.25", "--fullscreen"};
}

void TestProcessWayland::fullScreenIsExactlyTheScreen() {
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), arguments);
    QVERIFY(program.waitForStarted());
    QString said;
    // weston's screen is 1280 x 800: a window geometry a pixel larger is a protocol error,
    // which ends the program.
    const QString exact = QStringLiteral("set_window_geometry(0, 0, 1280, 800)");
    const bool covered = ReadUntil(program, said, [&] {
        return said.contains(exact) && said.contains(QLatin1String("create_buffer"));
    });
    QVERIFY2(covered, qPrintable(said.right(2000)));
    QVERIFY(QTest::qWaitFor([] { return StartButtonPixels(WestonScreenshot()) > 4000; }, kWaitMs));
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY2(EndedCleanly(program), qPrintable(said.right(2000)));
    said += QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!said.contains(QLatin1String("larger than the configured")),
             qPrintable(said.right(2000)));
}

QTEST_GUILESS_MAIN(TestProcessWayland)
#include "test_process_wayland.moc"
