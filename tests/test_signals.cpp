// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <unistd.h>
#include <csignal>

// The program's own process at the edges of the system's signals: standard error on a
// pipe nobody reads any more, and a start by nohup.
class TestSignals : public QObject {
    Q_OBJECT
  private slots:
    void closedPipeOnStandardErrorIsNoEnd();
    void hangUpIgnoredByNohupStaysIgnored();
};

namespace {

// The window on the offscreen platform: nobody sees it, and the program runs until it is
// ended.
void Prepare(QProcess& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
}

// Ended as the session ends it, and gone with status 0 as after "終了".
void EndsCleanly(QProcess& program) {
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

}  // namespace

void TestSignals::closedPipeOnStandardErrorIsNoEnd() {
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    close(ends[0]);  // nobody reads: a write there raises SIGPIPE
    QProcess program;
    Prepare(program);
    program.setChildProcessModifier([&ends] { dup2(ends[1], STDERR_FILENO); });
    // A --scale that is not a zoom: one line on standard error at the start.
    program.start(QStringLiteral(ESCALATOR_EXE), {QStringLiteral("--scale"), QStringLiteral("0")});
    QVERIFY(program.waitForStarted());
    close(ends[1]);
    QVERIFY2(!program.waitForFinished(2000),
             qPrintable(
                 QStringLiteral("ended with %1 (%2)")
                     .arg(program.exitCode())
                     .arg(program.exitStatus() == QProcess::CrashExit ? "a signal" : "a status")));
    EndsCleanly(program);
}

void TestSignals::hangUpIgnoredByNohupStaysIgnored() {
    QProcess program;
    Prepare(program);
    program.setChildProcessModifier([] { std::signal(SIGHUP, SIG_IGN); });
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    QTest::qWait(1500);  // past its start
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(kill(static_cast<pid_t>(program.processId()), SIGHUP), 0);
    QVERIFY2(!program.waitForFinished(1500), "the hang-up ended it");
    EndsCleanly(program);
}

QTEST_GUILESS_MAIN(TestSignals)
#include "test_signals.moc"
