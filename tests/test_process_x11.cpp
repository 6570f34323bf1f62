#include "frame_drawing.h"
#include "pictures.h"
#include "screen_probe.h"
#include "twips.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Centres of the buttons in the window, in pixels.
const QPoint kStart(96, 28);
const QPoint kStepStart(96, 76);
const QPoint kEnd(44, 124);
const QPoint kNext(148, 124);
const QString kTitle = QStringLiteral("比例と反比例");
constexpr std::int32_t kLastP = 10450;  // the last frame of the continuous ride

// An X server of the test's own, so that killing it disturbs no other test.
class OwnXServer {
  public:
    OwnXServer() {
        for (int number = 140; number <= 149 && name_.isEmpty(); ++number) {
            // A number in use makes Xvfb end at once; the next one is tried.
            const QString name = QStringLiteral(":%1").arg(number);
            server_.start(QStringLiteral("Xvfb"),
                          {name, QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
            server_.waitForStarted();
            for (int i = 0; i < 100 && server_.state() == QProcess::Running; ++i) {
                if (XSession(name.toLatin1().constData()).Connected()) {
                    name_ = name;
                    break;
                }
                QTest::qWait(50);
            }
            if (name_.isEmpty()) {
                server_.kill();
                server_.waitForFinished();
            }
        }
    }
    ~OwnXServer() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished();
        }
    }
    QString Name() const { return name_; }  // empty when none could be started
    // Ended as a shutdown ends it, so that it clears its lock file.
    void Kill() {
        server_.terminate();
        server_.waitForFinished();
    }

  private:
    QProcess server_;
    QString name_;
};

}  // namespace

// The program as a process: started, driven with real input, and ended.
class TestProcessX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void endsAtOnce_data();
    void endsAtOnce();
    void signalEndsAsTheEndButtonDoes_data();
    void signalEndsAsTheEndButtonDoes();
    void xServerGoneMidRide();
    void stoppedAndContinuedMidRide();

  private:
    // Starts the program on the given display (DISPLAY's when empty) and, as `ride` says
    // (none, continuous, stepwise), leaves it at rest, in a pause or waiting for "次".
    void StartIn(QProcess& program, const QString& ride, const QString& display = {});
    std::unique_ptr<XSession> x_;
    XSession::Window window_ = 0;
};

void TestProcessX11::initTestCase() {
    XSession x;
    QVERIFY2(x.Connected(), "these tests need a real X server (DISPLAY)");
}

void TestProcessX11::StartIn(QProcess& program, const QString& ride, const QString& display) {
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        // In a sanitizer build, its list of the suppressions used is not the program's word.
        const QString leaks = environment.value(QStringLiteral("LSAN_OPTIONS"));
        if (!leaks.isEmpty()) {
            environment.insert(QStringLiteral("LSAN_OPTIONS"), leaks + ":print_suppressions=0");
        }
        program.setProcessEnvironment(environment);
    }
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    x_ = std::make_unique<XSession>(display.isEmpty() ? nullptr : display.toLatin1().constData());
    QVERIFY(x_->Connected());
    window_ = x_->WaitForWindow(kTitle, 10000);
    QVERIFY2(window_ != 0, "the lesson window did not appear");
    QTest::qWait(300);

    if (ride == QLatin1String("continuous")) {
        x_->Click(window_, kStart.x(), kStart.y());
        QTest::qWait(1500);
    } else if (ride == QLatin1String("stepwise")) {
        x_->Click(window_, kStepStart.x(), kStepStart.y());
        QTest::qWait(400);
        x_->Click(window_, kNext.x(), kNext.y());  // on to the second step and its wait
        QTest::qWait(400);
        // "次" is shown only during a stepwise ride: its yellow face proves the ride waits.
        QCOMPARE(x_->PixelAt(window_, kNext.x() - 20, kNext.y() + 12), 0xFFFF00u);
    }
    QCOMPARE(program.state(), QProcess::Running);
}

void TestProcessX11::endsAtOnce_data() {
    QTest::addColumn<QString>("ride");  // none, continuous, stepwise
    QTest::addColumn<bool>("close");    // the window closed instead of "終了"
    QTest::addRow("終了 at rest") << "none" << false;
    QTest::addRow("window closed at rest") << "none" << true;
    QTest::addRow("終了 during a pause") << "continuous" << false;
    QTest::addRow("window closed during a pause") << "continuous" << true;
    QTest::addRow("終了 while waiting for 次") << "stepwise" << false;
    QTest::addRow("window closed while waiting for 次") << "stepwise" << true;
}

void TestProcessX11::endsAtOnce() {
    QFETCH(QString, ride);
    QFETCH(bool, close);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartIn(program, ride);
    if (QTest::currentTestFailed()) {
        return;
    }

    QElapsedTimer ending;
    ending.start();
    if (close) {
        x_->RequestClose(window_);
    } else {
        x_->Click(window_, kEnd.x(), kEnd.y());
    }
    QVERIFY2(program.waitForFinished(5000), "the program did not end");
    qInfo("ended %lld ms after the request", static_cast<long long>(ending.elapsed()));
    QVERIFY(ending.elapsed() < 2000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestProcessX11::signalEndsAsTheEndButtonDoes_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("ride");  // none, continuous, stepwise
    const std::pair<int, const char*> ending[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [number, name] : ending) {
        QTest::addRow("%s at rest", name) << number << "none";
        QTest::addRow("%s during a pause", name) << number << "continuous";
        QTest::addRow("%s while waiting for 次", name) << number << "stepwise";
    }
}

void TestProcessX11::signalEndsAsTheEndButtonDoes() {
    QFETCH(int, signal);
    QFETCH(QString, ride);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartIn(program, ride);
    if (QTest::currentTestFailed()) {
        return;
    }
    QElapsedTimer ending;
    ending.start();
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY2(program.waitForFinished(5000), "the program did not end");
    qInfo("ended %lld ms after the signal", static_cast<long long>(ending.elapsed()));
    QVERIFY(ending.elapsed() < 1000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // not killed by the signal
    QCOMPARE(program.exitCode(), 0);
}

// The X server going away mid-ride: the program ends at once with a failure status and
// Qt's one line about the broken connection, never hangs or spins.
void TestProcessX11::xServerGoneMidRide() {
    OwnXServer server;
    if (server.Name().isEmpty()) {
        QSKIP("no free display among :140 to :149 for an X server of the test's own");
    }
    QProcess program;
    StartIn(program, QStringLiteral("continuous"), server.Name());
    if (QTest::currentTestFailed()) {
        return;
    }
    x_.reset();
    program.readAllStandardError();  // what it said before: only what it says now counts
    QElapsedTimer ending;
    ending.start();
    server.Kill();
    QVERIFY2(program.waitForFinished(5000), "the program did not end");
    qInfo("ended %lld ms after the server", static_cast<long long>(ending.elapsed()));
    QVERIFY(ending.elapsed() < 1000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    QVERIFY2(!said.isEmpty() && !said.contains('\n'), qPrintable(said));
}

// Stopped for 3 s mid-ride, as a suspended laptop is, and continued: the counter's jump
// ends the pause the ride is in, and the ride goes on frame by frame to its last.
void TestProcessX11::stoppedAndContinuedMidRide() {
    const QImage figure =
        QImage(QString::fromLatin1(pictures::kFigurePicture)).convertToFormat(QImage::Format_RGB32);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartIn(program, QStringLiteral("continuous"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const pid_t pid = static_cast<pid_t>(program.processId());
    const auto figureAt = [&](std::int32_t P) {
        return DifferingPixels(x_->Grab(window_), PixelPoint(P, GeometryAt(P).top), figure) == 0;
    };
    QCOMPARE(::kill(pid, SIGSTOP), 0);
    QTest::qWait(3000);
    QCOMPARE(::kill(pid, SIGCONT), 0);
    QTest::qWait(300);
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY2(!figureAt(kLastP), "the rest of the ride was skipped");
    QTest::qWait(6000);  // more than the whole ride
    QVERIFY2(figureAt(kLastP), "the ride did not reach its last frame");
    x_->Click(window_, kEnd.x(), kEnd.y());
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProcessX11)
#include "test_process_x11.moc"
