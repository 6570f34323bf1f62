#include "gate_probe.h"
#include "lesson_program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

// Presses posted into the event queue while nothing is dispatched, as a press made
// during a frame's drawing waits there: one posted while its control is disabled must
// do nothing once the control is enabled again; one posted after must count.
class TestInputGate : public QObject {
    Q_OBJECT
  private slots:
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
    std::unique_ptr<LessonProgram> program_;
};

namespace {

void Post(QWidget& control, Press press) {
    const QPointF at = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(at);
    const auto post = [&](QEvent* e) { QCoreApplication::postEvent(&control, e); };
    if (press == Press::Mouse) {
        post(new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier));
        post(new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier));
    } else {
        const int key = press == Press::Space ? Qt::Key_Space : Qt::Key_Return;
        const QString text = press == Press::Space ? QStringLiteral(" ") : QStringLiteral("\r");
        post(new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        post(new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
}

}  // namespace

void TestInputGate::init() {
    PrepareApplication();
    program_ = std::make_unique<LessonProgram>();
    program_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program_->window));
}

void TestInputGate::cleanup() {
    program_.reset();
}

void TestInputGate::AddPresses() {
    QTest::addColumn<Press>("press");
    QTest::addRow("mouse") << Press::Mouse;
    QTest::addRow("space") << Press::Space;
    QTest::addRow("enter") << Press::Return;
}

void TestInputGate::pressWhileNextDrawsDoesNotEndTheWait_data() {
    AddPresses();
}

void TestInputGate::pressWhileNextDrawsDoesNotEndTheWait() {
    QFETCH(Press, press);
    GateProbe probe(*program_, press, Post);
    probe.DuringEachStep(GateProbe::kWhileDrawing);
    QTest::mouseClick(program_->window.WidgetFor(program_->form.stepButton), Qt::LeftButton);
    // Returns when the ride is over: every wait ended on the second press alone.
    QCOMPARE(probe.CarriedOver(), 0);
    QVERIFY(probe.StraysDispatched() > 10);
    QCOMPARE(probe.Clicks(), probe.StraysDispatched());
    QCOMPARE(program_->form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
    QVERIFY(!program_->form.nextButton.Visible());
}

void TestInputGate::pressAtTheMomentNextIsEnabledCounts_data() {
    AddPresses();
}

void TestInputGate::pressAtTheMomentNextIsEnabledCounts() {
    QFETCH(Press, press);
    GateProbe probe(*program_, press, Post);
    probe.DuringEachStep(GateProbe::kAtEnabling);
    QTest::mouseClick(program_->window.WidgetFor(program_->form.stepButton), Qt::LeftButton);
    QVERIFY(probe.Clicks() > 10);  // the ride went on, one press a step
    QCOMPARE(program_->form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
}

void TestInputGate::pressOfStartDuringTheLastFrameDoesNotReset_data() {
    AddPresses();
}

void TestInputGate::pressOfStartDuringTheLastFrameDoesNotReset() {
    QFETCH(Press, press);
    WindowModel& form = program_->form;
    // -W with its number: the end test fires on the last frame and writes "0".
    form.QuantityBox(1).SetValue(1);
    form.numbersSwitch.SetValue(1);
    QCOMPARE(form.QuantityBox(1).Value(), std::int16_t(1));
    GateProbe probe(*program_, press, Post);
    probe.DuringTheLastFrame();
    QTest::mouseClick(program_->window.WidgetFor(form.startButton), Qt::LeftButton);
    QTRY_VERIFY(probe.SecondPressMade());
    QVERIFY2(!probe.ResetByStray(), "the press made during the last frame reset the scene");
    // The second press, made once "もう１度" is there, resets the scene.
    QTRY_COMPARE(form.startButton.Caption(), QStringLiteral("スタート"));
}

QTEST_MAIN(TestInputGate)
#include "test_input_gate.moc"
