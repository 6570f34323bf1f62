#include "gate_probe.h"
#include "lesson_program.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// Real presses through the X server, made while nothing is dispatched: one made while
// its control is disabled must do nothing once the control is enabled again; one made
// after must count, however soon.
class TestInputGateX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pressWhileNextDrawsDoesNotEndTheWait_data();
    void pressWhileNextDrawsDoesNotEndTheWait();
    void pressAtTheMomentNextIsEnabledCounts_data();
    void pressAtTheMomentNextIsEnabledCounts();
    void pressOfStartDuringTheLastFrameDoesNotReset_data();
    void pressOfStartDuringTheLastFrameDoesNotReset();

  private:
    static void AddPresses();
    // Made and handled by the server before this returns, so it is older than anything
    // the program does next.
    void PressOn(QWidget& control, Press press);
    void Click(const Control& control);
    std::unique_ptr<LessonProgram> program_;
    std::unique_ptr<XSession> x_;
};

void TestInputGateX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    x_ = std::make_unique<XSession>();
    QVERIFY(x_->Connected());
}

void TestInputGateX11::init() {
    program_ = std::make_unique<LessonProgram>();
    const QString failure = ShowOnScreen(*program_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestInputGateX11::cleanup() {
    program_.reset();
}

void TestInputGateX11::PressOn(QWidget& control, Press press) {
    if (press == Press::Mouse) {
        const QPoint at = control.mapTo(&program_->window, control.rect().center());
        x_->Click(program_->window.winId(), at.x(), at.y());
    } else {
        x_->PressKey(press == Press::Space ? "space" : "Return");
    }
    x_->Sync();
}

void TestInputGateX11::Click(const Control& control) {
    PressOn(*program_->window.WidgetFor(control), Press::Mouse);
}

void TestInputGateX11::AddPresses() {
    QTest::addColumn<Press>("press");
    QTest::addRow("mouse") << Press::Mouse;
    QTest::addRow("space") << Press::Space;
    QTest::addRow("enter") << Press::Return;
}

void TestInputGateX11::pressWhileNextDrawsDoesNotEndTheWait_data() {
    AddPresses();
}

void TestInputGateX11::pressWhileNextDrawsDoesNotEndTheWait() {
    QFETCH(Press, press);
    GateProbe probe(*program_, press, [this](QWidget& c, Press p) { PressOn(c, p); });
    probe.DuringEachStep(GateProbe::kWhileDrawing);
    Click(program_->form.stepButton);
    QTRY_VERIFY_WITH_TIMEOUT(!program_->form.nextButton.Visible() && probe.Clicks() > 0, 60000);
    QCOMPARE(probe.CarriedOver(), 0);
    QVERIFY(probe.StraysDispatched() > 10);
    QCOMPARE(probe.Clicks(), probe.StraysDispatched());
    QCOMPARE(program_->form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
}

void TestInputGateX11::pressAtTheMomentNextIsEnabledCounts_data() {
    AddPresses();
}

void TestInputGateX11::pressAtTheMomentNextIsEnabledCounts() {
    QFETCH(Press, press);
    GateProbe probe(*program_, press, [this](QWidget& c, Press p) { PressOn(c, p); });
    probe.DuringEachStep(GateProbe::kAtEnabling);
    Click(program_->form.stepButton);
    QTRY_VERIFY_WITH_TIMEOUT(!program_->form.nextButton.Visible() && probe.Clicks() > 0, 60000);
    QVERIFY(probe.Clicks() > 10);  // the ride went on, one press a step
    QCOMPARE(program_->form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
}

void TestInputGateX11::pressOfStartDuringTheLastFrameDoesNotReset_data() {
    AddPresses();
}

void TestInputGateX11::pressOfStartDuringTheLastFrameDoesNotReset() {
    QFETCH(Press, press);
    WindowModel& form = program_->form;
    // -W with its number: the end test fires on the last frame and writes "0".
    form.QuantityBox(1).SetValue(1);
    form.numbersSwitch.SetValue(1);
    GateProbe probe(*program_, press, [this](QWidget& c, Press p) { PressOn(c, p); });
    probe.DuringTheLastFrame();
    Click(form.startButton);
    QTRY_VERIFY_WITH_TIMEOUT(probe.SecondPressMade(), 60000);
    QVERIFY2(!probe.ResetByStray(), "the press made during the last frame reset the scene");
    // The second press, made once "もう１度" is there, resets the scene.
    QTRY_COMPARE(form.startButton.Caption(), QStringLiteral("スタート"));
}

QTEST_MAIN(TestInputGateX11)
#include "test_input_gate_x11.moc"
