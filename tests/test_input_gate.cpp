// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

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
    void strayPress_data();
    void strayPress();

  private:
    std::unique_ptr<LessonProgram> program_;
};

namespace {

void Post(QWidget& control, Press press) {
    const QPointF at = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(at);
    const auto post = [&](QEvent* e) { QCoreApplication::postEvent(&control, e); };
    if (IsKey(press)) {
        const int key = press == Press::Space ? Qt::Key_Space : Qt::Key_Return;
        const QString text = press == Press::Space ? QStringLiteral(" ") : QStringLiteral("\r");
        post(new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        post(new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        return;
    }
    const QEvent::Type down =
        press == Press::DoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    post(new QMouseEvent(down, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    post(new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier));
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

void TestInputGate::strayPress_data() {
    AddGateScenarios({Press::Mouse, Press::DoubleClick, Press::Space, Press::Return});
}

void TestInputGate::strayPress() {
    QFETCH(GateScenario, scenario);
    QFETCH(Press, press);
    RunGateScenario(*program_, scenario, press, Post,
                    [](QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton); });
}

QTEST_MAIN(TestInputGate)
#include "test_input_gate.moc"
