#include "design_points.h"
#include "frame_drawing.h"
#include "lesson_process.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace wd = window_description;

// The program as a process: started, driven with real input, and ended.
class TestProcessX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void endsAtOnce_data();
    void endsAtOnce();

  private:
    XSession x_;
};

void TestProcessX11::initTestCase() {
    QVERIFY2(x_.Connected(), "these tests need a real X server (DISPLAY)");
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
    LessonProcess lesson(x_);
    const QString failure = lesson.Start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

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

    QElapsedTimer ending;
    ending.start();
    if (close) {
        lesson.X().RequestClose(lesson.Window());
    } else {
        lesson.ClickControl(wd::kEndButtonName);
    }
    QVERIFY2(lesson.Program().waitForFinished(5000), "the program did not end");
    qInfo("ended %lld ms after the request", static_cast<long long>(ending.elapsed()));
    QVERIFY(ending.elapsed() < 2000);
    QCOMPARE(lesson.Program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(lesson.Program().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProcessX11)
#include "test_process_x11.moc"
