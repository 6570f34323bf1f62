#include "x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {

// Centres of the buttons in the window, in pixels.
const QPoint kStart(96, 28);
const QPoint kStepStart(96, 76);
const QPoint kEnd(44, 124);
const QPoint kNext(148, 124);
const QString kTitle = QStringLiteral("比例と反比例");

}  // namespace

// The program as a process: started, driven with real input, and ended.
class TestProcessX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void endsAtOnce_data();
    void endsAtOnce();
};

void TestProcessX11::initTestCase() {
    XSession x;
    QVERIFY2(x.Connected(), "these tests need a real X server (DISPLAY)");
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
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    XSession x;
    const XSession::Window window = x.WaitForWindow(kTitle, 10000);
    QVERIFY2(window != 0, "the lesson window did not appear");
    QTest::qWait(300);

    if (ride == QLatin1String("continuous")) {
        x.Click(window, kStart.x(), kStart.y());
        QTest::qWait(1500);
    } else if (ride == QLatin1String("stepwise")) {
        x.Click(window, kStepStart.x(), kStepStart.y());
        QTest::qWait(400);
        x.Click(window, kNext.x(), kNext.y());  // on to the second step and its wait
        QTest::qWait(400);
        // "次" is shown only during a stepwise ride: its yellow face proves the ride waits.
        QCOMPARE(x.PixelAt(window, kNext.x() - 20, kNext.y() + 12), 0xFFFF00u);
    }
    QCOMPARE(program.state(), QProcess::Running);

    QElapsedTimer ending;
    ending.start();
    if (close) {
        x.RequestClose(window);
    } else {
        x.Click(window, kEnd.x(), kEnd.y());
    }
    QVERIFY2(program.waitForFinished(5000), "the program did not end");
    qInfo("ended %lld ms after the request", static_cast<long long>(ending.elapsed()));
    QVERIFY(ending.elapsed() < 2000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProcessX11)
#include "test_process_x11.moc"
