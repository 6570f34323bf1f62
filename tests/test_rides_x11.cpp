// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "design_points.h"
#include "frame_drawing.h"
#include "lesson_process.h"
#include "screen_probe.h"
#include "twips.h"
#include "wait_until.h"

#include <QtTest>

#include <memory>

namespace wd = window_description;

namespace {

const QColor kMagenta(255, 0, 255);

// Time enough for a whole continuous ride (578 pauses of 10 ms) on a slow machine.
constexpr int kRideMs = 20000;
constexpr std::int32_t kLastP = 10450;  // where the continuous ride ends

// Where the stepwise ride puts the figure at each of its twenty steps.
std::int32_t StepP(int step) {
    return 4968 + 288 * (step - 1);
}

}  // namespace

// Whole rides in the real program, driven by real clicks and read back from the screen.
// Each test function starts its own program.
class TestRidesX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stepwiseRideThenResetThenContinuous();
    void burstOfPressesStartsOneRide();

  private:
    void Click(const char* control) { lesson_->ClickControl(control); }
    void ClickHeightBox() { lesson_->Click(CheckMarkOf(wd::kQuantityBoxesName, 2)); }
    // Each of these waits for what it names on the screen and is empty when it shows,
    // otherwise says what is shown instead.
    // The figure drawn whole at its place for P, and the H line standing on the base at
    // the figure's X up to the figure level.
    QString WaitForFrame(std::int32_t P);
    // A continuous ride's last frame, with "次" never shown on the way, and the start
    // button given back.
    QString WaitForContinuousRide();
    QString WaitForRest();

    void EndProgram();
    // Empty when the frame for P is on the screen, otherwise what differs.
    QString FrameDifference(std::int32_t P);
    QString RestDifference();

    XSession x_;
    std::unique_ptr<LessonProcess> lesson_;
};

void TestRidesX11::initTestCase() {
    QVERIFY2(x_.Connected(), "these tests need a real X server (DISPLAY)");
}

void TestRidesX11::init() {
    lesson_ = std::make_unique<LessonProcess>(x_);
    const QString failure = lesson_->Start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestRidesX11::cleanup() {
    lesson_.reset();  // ends a program still running
}

QString TestRidesX11::FrameDifference(std::int32_t P) {
    const RideGeometry g = GeometryAt(P);
    const QPoint corner = PixelPoint(P, g.top);
    if (!lesson_->FigureWholeAt(corner)) {
        return QString("the figure is not whole at (%1, %2)").arg(corner.x()).arg(corner.y());
    }
    const QImage shot = lesson_->Shot();
    const int x = TwipsToPixels(static_cast<float>(g.figureX));
    const int top = TwipsToPixels(static_cast<float>(g.figureLevel));
    const int ground = TwipsToPixels(4420);
    for (int y : {top + 2, (top + ground) / 2, ground - 2}) {
        if (!LooksLike(shot.pixelColor(x, y), kMagenta)) {
            return QString("no H line at (%1, %2): %3")
                .arg(x)
                .arg(y)
                .arg(Describe(shot.pixelColor(x, y)));
        }
    }
    return QString();
}

QString TestRidesX11::WaitForFrame(std::int32_t P) {
    return WaitUntil([&] { return FrameDifference(P).isEmpty(); }) ? QString() : FrameDifference(P);
}

QString TestRidesX11::WaitForContinuousRide() {
    bool nextSeen = false;
    const bool ended = WaitUntil(
        [&] {
            nextSeen = nextSeen || lesson_->NextShown();
            return FrameDifference(kLastP).isEmpty();
        },
        kRideMs);
    if (nextSeen || lesson_->NextShown()) {
        return QStringLiteral("次 shows during the continuous ride");
    }
    if (!ended) {
        return FrameDifference(kLastP);
    }
    // The last frame has its pause too: the buttons come back only after it.
    if (!WaitUntil([&] { return lesson_->ShowsEnabled(wd::kStartButtonName); })) {
        return QStringLiteral("the start button stays greyed after the ride");
    }
    return QString();
}

QString TestRidesX11::RestDifference() {
    const QPoint stroke = RestStrokeMiddle(wd::kRiddenLineName);
    if (!LooksLike(lesson_->PixelAt(stroke), kMagenta)) {
        return QStringLiteral("no rest stroke");
    }
    if (!lesson_->FigureWholeAt(FigureRestCorner())) {
        return QStringLiteral("the figure is not whole at rest");
    }
    return QString();
}

QString TestRidesX11::WaitForRest() {
    return WaitUntil([&] { return RestDifference().isEmpty(); }) ? QString() : RestDifference();
}

void TestRidesX11::EndProgram() {
    Click(wd::kEndButtonName);
    QVERIFY(lesson_->Program().waitForFinished(5000));
    QCOMPARE(lesson_->Program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(lesson_->Program().exitCode(), 0);
}

void TestRidesX11::stepwiseRideThenResetThenContinuous() {
    QVERIFY(!lesson_->NextShown());
    ClickHeightBox();  // handled before the next click, as the server queues them

    // Step 1 is drawn at once; 19 presses of "次" take the ride to step 20. Each press
    // waits for its step on the screen: two presses in one pump would release one step.
    Click(wd::kStepButtonName);
    const QString first = WaitForFrame(StepP(1));
    QVERIFY2(first.isEmpty(), qPrintable("step 1: " + first));
    QVERIFY(lesson_->NextShown());
    for (int step = 2; step <= 20; ++step) {
        Click(wd::kNextButtonName);
        const QString frame = WaitForFrame(StepP(step));
        QVERIFY2(frame.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(frame)));
        if (step < 20) {
            QVERIFY2(lesson_->NextShown(), qPrintable(QString("step %1").arg(step)));
        }
    }
    QVERIFY2(WaitUntil([&] { return !lesson_->NextShown(); }), "次 stays after the stepwise ride");

    // A press after the ride only resets; the next rides continuously.
    Click(wd::kStepButtonName);
    const QString afterStepwise = WaitForRest();
    QVERIFY2(afterStepwise.isEmpty(), qPrintable("after the stepwise ride: " + afterStepwise));
    QVERIFY(!lesson_->NextShown());
    Click(wd::kStartButtonName);
    const QString continuous = WaitForContinuousRide();
    QVERIFY2(continuous.isEmpty(), qPrintable("last frame: " + continuous));
    // After a ride a press only resets.
    Click(wd::kStartButtonName);
    const QString afterContinuous = WaitForRest();
    QVERIFY2(afterContinuous.isEmpty(),
             qPrintable("after the continuous ride: " + afterContinuous));

    EndProgram();
}

void TestRidesX11::burstOfPressesStartsOneRide() {
    ClickHeightBox();
    // Impatient double and triple clicks: the first press starts the ride and disables
    // both start buttons before any other press is handled, so none of them resets.
    for (int i = 0; i < 5; ++i) {
        Click(i % 2 == 0 ? wd::kStartButtonName : wd::kStepButtonName);
    }
    const QString burst = WaitForContinuousRide();
    QVERIFY2(burst.isEmpty(), qPrintable("after a burst on the start buttons: " + burst));

    Click(wd::kStartButtonName);  // resets
    const QString reset = WaitForRest();
    QVERIFY2(reset.isEmpty(), qPrintable("reset after the burst: " + reset));
    for (int i = 0; i < 4; ++i) {
        Click(wd::kStepButtonName);
    }
    const QString oneStep = WaitForFrame(StepP(1));
    QVERIFY2(oneStep.isEmpty(),
             qPrintable("a burst on the stepwise button rides one step: " + oneStep));
    QVERIFY(lesson_->NextShown());
    // The burst's later presses are handled before this one, which the server queues after
    // them: had any of them reset or advanced the ride, this would not show step 2.
    Click(wd::kNextButtonName);
    const QString second = WaitForFrame(StepP(2));
    QVERIFY2(second.isEmpty(), qPrintable("the press of 次 after the burst: " + second));

    EndProgram();
}

QTEST_GUILESS_MAIN(TestRidesX11)
#include "test_rides_x11.moc"
