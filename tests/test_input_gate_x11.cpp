// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "gate_probe.h"
#include "lesson_program.h"
#include "shown_program_x11.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// Real presses through the X server, made while nothing is dispatched: one made while
// its control is disabled must do nothing once the control is enabled again; one made
// after must count, however soon.
class TestInputGateX11 : public ShownProgramX11 {
    Q_OBJECT
  private slots:
    void initTestCase() override;
    void strayPress_data();
    void strayPress();

  private:
    // Made and handled by the server before this returns, so it is older than anything
    // the program does next.
    void PressOn(QWidget& control, Press press);
    std::unique_ptr<XSession> x_;
};

void TestInputGateX11::initTestCase() {
    ShownProgramX11::initTestCase();
    if (QTest::currentTestFailed()) {
        return;
    }
    x_ = std::make_unique<XSession>();
    QVERIFY(x_->Connected());
}

void TestInputGateX11::PressOn(QWidget& control, Press press) {
    if (IsKey(press)) {
        x_->PressKey(press == Press::Space ? "space" : "Return");
    } else {
        const QPoint at = control.mapTo(&program_->window, control.rect().center());
        x_->Click(program_->window.winId(), at.x(), at.y());
    }
    x_->Sync();
}

// A double click through the server is two presses, the first a plain one: the mouse rows
// make those, and the posted-press test the double click's second press alone.
void TestInputGateX11::strayPress_data() {
    AddGateScenarios({Press::Mouse, Press::Space, Press::Return});
}

void TestInputGateX11::strayPress() {
    QFETCH(GateScenario, scenario);
    QFETCH(Press, press);
    const auto pressOn = [this](QWidget& control, Press p) { PressOn(control, p); };
    RunGateScenario(*program_, scenario, press, pressOn,
                    [&pressOn](QWidget& button) { pressOn(button, Press::Mouse); });
}

QTEST_MAIN(TestInputGateX11)
#include "test_input_gate_x11.moc"
