#include "frame_drawing.h"
#include "pictures.h"
#include "screen_probe.h"
#include "twips.h"
#include "x_session.h"

#include <QProcess>
#include <QtTest>

namespace {

// Window pixels of the controls the learner uses here.
const QPoint kStart(96, 28);
const QPoint kStepStart(96, 76);
const QPoint kEnd(44, 124);
const QPoint kNext(148, 124);
const QPoint kNextFace(128, 136);  // a point of "次" away from its caption
const QPoint kHeightBox(62, 316);  // "H"

const QColor kMagenta(255, 0, 255);
const QColor kYellow(255, 255, 0);

}  // namespace

// Whole rides in the real program, driven by real clicks and read back from the screen.
class TestRidesX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void stepwiseRideThenResetThenContinuous();
    void burstOfPressesStartsOneRide();

  private:
    void StartProgram();
    QImage Shot() { return x_->Grab(window_); }
    void Click(QPoint p) { x_->Click(window_, p.x(), p.y()); }
    // The figure drawn whole at its place, and the H line standing on the base at the
    // figure's X up to the figure level.
    void VerifyFrame(const char* what, std::int32_t P);
    void VerifyAtRest(const char* what);
    bool NextShown() { return LooksLike(Shot().pixelColor(kNextFace), kYellow, 8); }

    QImage figure_;
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<XSession> x_;
    XSession::Window window_ = 0;
};

void TestRidesX11::initTestCase() {
    figure_ =
        QImage(QString::fromLatin1(pictures::kFigurePicture)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!figure_.isNull());
    x_ = std::make_unique<XSession>();
    QVERIFY2(x_->Connected(), "these tests need a real X server (DISPLAY)");
}

void TestRidesX11::cleanup() {
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished();
    }
}

void TestRidesX11::StartProgram() {
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program_->waitForStarted());
    window_ = x_->WaitForWindow(QStringLiteral("比例と反比例"), 10000);
    QVERIFY2(window_ != 0, "the lesson window did not appear");
    QTest::qWait(300);
}

void TestRidesX11::VerifyFrame(const char* what, std::int32_t P) {
    const RideGeometry g = GeometryAt(P);
    const QImage shot = Shot();
    const QPoint corner = PixelPoint(P, g.top);
    const int differing = DifferingPixels(shot, corner, figure_);
    QVERIFY2(differing == 0, qPrintable(QString("%1: the figure is not whole at (%2, %3), %4 "
                                                "pixels differ")
                                            .arg(what)
                                            .arg(corner.x())
                                            .arg(corner.y())
                                            .arg(differing)));
    const int x = TwipsToPixels(static_cast<float>(g.figureX));
    const int top = TwipsToPixels(static_cast<float>(g.figureLevel));
    const int ground = TwipsToPixels(4420);
    for (int y : {top + 2, (top + ground) / 2, ground - 2}) {
        QVERIFY2(LooksLike(shot.pixelColor(x, y), kMagenta),
                 qPrintable(QString("%1: no H line at (%2, %3): %4")
                                .arg(what)
                                .arg(x)
                                .arg(y)
                                .arg(Describe(shot.pixelColor(x, y)))));
    }
}

void TestRidesX11::VerifyAtRest(const char* what) {
    const QImage shot = Shot();
    QVERIFY2(LooksLike(shot.pixelColor(164, 320), kMagenta), what);  // the rest stroke
    const int differing = DifferingPixels(shot, QPoint(312, 177), figure_);
    QVERIFY2(differing == 0, what);
}

void TestRidesX11::stepwiseRideThenResetThenContinuous() {
    StartProgram();
    QVERIFY(!NextShown());
    Click(kHeightBox);
    QTest::qWait(150);

    // Step 1 is drawn at once; 19 presses of "次" take the ride to step 20.
    Click(kStepStart);
    QTest::qWait(400);
    QVERIFY(NextShown());
    VerifyFrame("step 1", 4968);
    for (int step = 2; step <= 20; ++step) {
        Click(kNext);
        QTest::qWait(step == 20 ? 400 : 150);
        if (step == 10 || step == 19 || step == 20) {
            VerifyFrame(qPrintable(QString("step %1").arg(step)), 4968 + 288 * (step - 1));
        }
        if (step < 20) {
            QVERIFY2(NextShown(), qPrintable(QString("step %1").arg(step)));
        }
    }
    QVERIFY2(!NextShown(), "次 stays after the stepwise ride");

    // A press after the ride only resets; the next rides continuously.
    Click(kStepStart);
    QTest::qWait(300);
    VerifyAtRest("after the stepwise ride");
    QVERIFY(!NextShown());
    Click(kStart);
    QTest::qWait(1500);
    QVERIFY2(!NextShown(), "次 shows during the continuous ride");
    QTest::qWait(5500);
    VerifyFrame("last frame", 10450);
    Click(kStart);
    QTest::qWait(300);
    VerifyAtRest("after the continuous ride");

    Click(kEnd);
    QVERIFY(program_->waitForFinished(5000));
    QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_->exitCode(), 0);
}

void TestRidesX11::burstOfPressesStartsOneRide() {
    StartProgram();
    Click(kHeightBox);
    QTest::qWait(150);
    // Impatient double and triple clicks: the first press starts the ride and disables
    // both start buttons before any other press is handled, so none of them resets.
    for (int i = 0; i < 5; ++i) {
        Click(i % 2 == 0 ? kStart : kStepStart);
    }
    QTest::qWait(7000);
    QVERIFY(!NextShown());
    VerifyFrame("after a burst on the start buttons", 10450);

    Click(kStart);  // resets
    QTest::qWait(300);
    VerifyAtRest("reset after the burst");
    for (int i = 0; i < 4; ++i) {
        Click(kStepStart);
    }
    QTest::qWait(600);
    QVERIFY(NextShown());
    VerifyFrame("a burst on the stepwise button rides one step", 4968);

    Click(kEnd);
    QVERIFY(program_->waitForFinished(5000));
    QCOMPARE(program_->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestRidesX11)
#include "test_rides_x11.moc"
