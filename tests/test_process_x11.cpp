// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "design_points.h"
#include "frame_drawing.h"
#include "lesson_process.h"
#include "own_x_server.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <optional>
#include <utility>
#include <vector>

namespace wd = window_description;

namespace {

constexpr std::int32_t kLastP = 10450;  // the last frame of the continuous ride

// Takes a started lesson, as `ride` says (none, continuous, stepwise), to rest, into a
// pause of the continuous ride, or to the stepwise ride's wait for "次".
void GetInto(LessonProcess& lesson, const QString& ride) {
    if (ride == QLatin1String("continuous")) {
        lesson.ClickControl(wd::kStartButtonName);
        // Both start buttons greyed: the ride has begun, and spends its time in pauses.
        QVERIFY(WaitUntil([&] { return !lesson.ShowsEnabled(wd::kStepButtonName); }));
        QVERIFY(!lesson.ShowsEnabled(wd::kStartButtonName));
    } else if (ride == QLatin1String("stepwise")) {
        lesson.ClickControl(wd::kStepButtonName);
        // "次" is shown only during a stepwise ride: its yellow face proves the ride waits.
        QVERIFY(WaitUntil([&] { return lesson.NextShown(); }));
        lesson.ClickControl(wd::kNextButtonName);  // on to the second step and its wait
        const QPoint second = PixelPoint(4968 + 288, GeometryAt(4968 + 288).top);
        QVERIFY(WaitUntil([&] { return lesson.FigureWholeAt(second); }));
        const QPoint face = NextButtonFace();
        QCOMPARE(lesson.X().PixelAt(lesson.Window(), face.x(), face.y()), 0xFFFF00u);
    }
    QCOMPARE(lesson.Program().state(), QProcess::Running);
}

QPoint FigureCornerAt(std::int32_t P) {
    return PixelPoint(P, GeometryAt(P).top);
}

}  // namespace

// The program as a process: started, driven with real input, and ended.
class TestProcessX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void endsAtOnce_data();
    void endsAtOnce();
    void xServerGoneMidRide();
    void stoppedAndContinuedMidRide();

  private:
    XSession x_;
};

void TestProcessX11::initTestCase() {
    QVERIFY2(x_.Connected(), "these tests need a real X server (DISPLAY)");
}

namespace {

// The signals that end the lesson as "終了" does, by name.
const std::pair<const char*, int> kEndingSignals[] = {
    {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};

}  // namespace

void TestProcessX11::endsAtOnce_data() {
    QTest::addColumn<QString>("ride");  // none, continuous, stepwise
    QTest::addColumn<QString>("how");   // 終了, the window closed, or a signal's name
    QTest::addColumn<int>("withinMs");
    const std::pair<const char*, const char*> moments[] = {{"none", "at rest"},
                                                           {"continuous", "during a pause"},
                                                           {"stepwise", "while waiting for 次"}};
    std::vector<std::pair<QString, int>> ways = {{QStringLiteral("終了"), 2000},
                                                 {QStringLiteral("window closed"), 2000}};
    for (const auto& [name, number] : kEndingSignals) {
        ways.emplace_back(QString::fromLatin1(name), 1000);
    }
    for (const auto& [how, withinMs] : ways) {
        for (const auto& [ride, moment] : moments) {
            QTest::addRow("%s %s", how.toUtf8().constData(), moment) << ride << how << withinMs;
        }
    }
}

void TestProcessX11::endsAtOnce() {
    QFETCH(QString, ride);
    QFETCH(QString, how);
    QFETCH(int, withinMs);
    LessonProcess lesson(x_);
    const QString failure = lesson.Start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    GetInto(lesson, ride);
    if (QTest::currentTestFailed()) {
        return;
    }

    QElapsedTimer ending;
    ending.start();
    if (how == QLatin1String("window closed")) {
        lesson.X().RequestClose(lesson.Window());
    } else if (how == QStringLiteral("終了")) {
        lesson.ClickControl(wd::kEndButtonName);
    } else {
        for (const auto& [name, number] : kEndingSignals) {
            if (how == QLatin1String(name)) {
                QCOMPARE(::kill(static_cast<pid_t>(lesson.Program().processId()), number), 0);
            }
        }
    }
    QVERIFY2(lesson.Program().waitForFinished(5000), "the program did not end");
    qInfo("ended %lld ms after the request", static_cast<long long>(ending.elapsed()));
    QVERIFY(ending.elapsed() < withinMs);
    QCOMPARE(lesson.Program().exitStatus(), QProcess::NormalExit);  // not killed by a signal
    QCOMPARE(lesson.Program().exitCode(), 0);
}

// The X server going away mid-ride: the program ends at once with a failure status and
// Qt's one line about the broken connection, never hangs or spins.
void TestProcessX11::xServerGoneMidRide() {
    // An X server of the test's own, so that killing it disturbs no other test.
    OwnXServer server(QSize(1024, 768));
    QVERIFY2(server.Running(), "Xvfb did not start for the test's own X server");
    const QByteArray display = server.Display().toLatin1();
    {
        // The test's own connection goes before the server does: Xlib ends a process whose
        // connection breaks.
        std::optional<XSession> own(std::in_place, display.constData());
        LessonProcess lesson(*own);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.Display());
        // In a sanitizer build, its list of the suppressions used is not the program's word.
        const QString leaks = environment.value(QStringLiteral("LSAN_OPTIONS"));
        if (!leaks.isEmpty()) {
            environment.insert(QStringLiteral("LSAN_OPTIONS"), leaks + ":print_suppressions=0");
        }
        lesson.Program().setProcessEnvironment(environment);
        lesson.Program().setProcessChannelMode(QProcess::SeparateChannels);
        const QString failure = lesson.Start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        GetInto(lesson, QStringLiteral("continuous"));
        if (QTest::currentTestFailed()) {
            return;
        }
        own.reset();
        QProcess* program = &lesson.Program();
        program->readAllStandardError();  // what it said before: only what it says now counts
        QElapsedTimer ending;
        ending.start();
        server.End();
        QVERIFY2(program->waitForFinished(5000), "the program did not end");
        qInfo("ended %lld ms after the server", static_cast<long long>(ending.elapsed()));
        QVERIFY(ending.elapsed() < 1000);
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QVERIFY(program->exitCode() != 0);
        const QString said = QString::fromLocal8Bit(program->readAllStandardError()).trimmed();
        QVERIFY2(!said.isEmpty() && !said.contains('\n'), qPrintable(said));
    }
}

// Stopped for 3 s mid-ride, as a suspended laptop is, and continued: the counter's jump
// ends the pause the ride is in, and the ride goes on frame by frame to its last.
void TestProcessX11::stoppedAndContinuedMidRide() {
    LessonProcess lesson(x_);
    const QString failure = lesson.Start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    GetInto(lesson, QStringLiteral("continuous"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const pid_t pid = static_cast<pid_t>(lesson.Program().processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    const QImage stopped = lesson.Shot();
    // The stop itself lasts 3 s, as a suspended laptop's might.
    QElapsedTimer held;
    held.start();
    QVERIFY(WaitUntil([&] { return held.elapsed() >= 3000; }, 4000));
    QCOMPARE(::kill(pid, SIGCONT), 0);
    // The ride goes on from where it stopped: the first frames after are not the last.
    QVERIFY(WaitUntil([&] { return lesson.Shot() != stopped; }));
    QCOMPARE(lesson.Program().state(), QProcess::Running);
    QVERIFY2(!lesson.FigureWholeAt(FigureCornerAt(kLastP)), "the rest of the ride was skipped");
    QVERIFY2(WaitUntil([&] { return lesson.FigureWholeAt(FigureCornerAt(kLastP)); }, 10000),
             "the ride did not reach its last frame");
    lesson.ClickControl(wd::kEndButtonName);
    QVERIFY(lesson.Program().waitForFinished(5000));
    QCOMPARE(lesson.Program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProcessX11)
#include "test_process_x11.moc"
