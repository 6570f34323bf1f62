// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "wait_until.h"

#include <QFile>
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
    void endBlockedAtStartStillEnds();
    void endsDuringTheShutdownEndWithZero();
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

// Whether the process has its own handler for `signal` (its SigCgt in /proc).
bool Catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong caught = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (caught >> (signal - 1) & 1) != 0;
        }
    }
    return false;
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

// A service manager or a parent may start the program with SIGTERM blocked in the mask
// it inherits: the end must come all the same, the way "終了" ends it.
void TestSignals::endBlockedAtStartStillEnds() {
    QProcess program;
    Prepare(program);
    program.setChildProcessModifier([] {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        sigprocmask(SIG_BLOCK, &term, nullptr);
    });
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    // Sent at once: waiting, blocked, until the program takes it.
    EndsCleanly(program);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
}

// `timeout` sends SIGTERM to the program and to its process group: the second comes while
// the first one's end is on its way, and must not end it by the signal instead (143).
void TestSignals::endsDuringTheShutdownEndWithZero() {
    for (int round = 0; round < 5; ++round) {
        QProcess program;
        Prepare(program);
        program.start(QStringLiteral(ESCALATOR_EXE), {});
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();
        QVERIFY(WaitUntil([pid] { return Catches(pid, SIGTERM); }, 10000));
        // One after another until it is gone: through its whole shutdown.
        int sent = 0;
        QDeadlineTimer deadline(10000);
        while (!program.waitForFinished(1) && !deadline.hasExpired()) {
            sent += kill(static_cast<pid_t>(pid), SIGTERM) == 0;
        }
        QVERIFY2(program.state() == QProcess::NotRunning, "still running after 10 s");
        QVERIFY2(program.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("ended by the signal after %1 sent").arg(sent)));
        QCOMPARE(program.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(TestSignals)
#include "test_signals.moc"
