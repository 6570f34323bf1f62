// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"
#include "shown_program_x11.h"
#include "x_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The keyboard on the real window: Tab and Shift+Tab walk the controls in the designed
// order, skipping hidden and disabled ones; Space and Enter press the focused button.
class TestKeyboardX11 : public ShownProgramX11 {
    Q_OBJECT
  private slots:
    void init() override;
    void tabWalksTheDesignedOrder();
    void shiftTabWalksItBackwards();
    void spaceTogglesTheFocusedCheckBox();
    void stepwiseRideTabsToNextAndSpaceAndEnterPressIt();
    void enterAndSpacePressTheStartButton();

  private:
    QWindow* Window() { return program_->window.windowHandle(); }
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
    // What assistive technology says the focused control is.
    static QString FocusedName();
    // Rides the stepwise ride to its end, pressing "次" whenever it waits.
    void RideStepwiseToTheEnd();
    QStringList Walk(int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
};

namespace {

const QStringList kRestOrder{
    QStringLiteral("スタート"), QStringLiteral("終了"),   QStringLiteral("W"),
    QStringLiteral("-W"),       QStringLiteral("H"),      QStringLiteral("-H"),
    QStringLiteral("L"),        QStringLiteral("-L"),     QStringLiteral("数１"),
    QStringLiteral("数２"),     QStringLiteral("On/Off"), QStringLiteral("１秒毎スタート"),
};

}  // namespace

void TestKeyboardX11::init() {
    ShownProgramX11::init();
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(QApplication::focusWidget(), Widget(program_->form.startButton));
}

void TestKeyboardX11::RideStepwiseToTheEnd() {
    WindowModel& form = program_->form;
    QWidget* next = Widget(form.nextButton);
    QTimer presses;
    presses.setInterval(20);
    connect(&presses, &QTimer::timeout, this, [next] {
        if (next->isVisible() && next->isEnabled()) {
            QTest::mouseClick(next, Qt::LeftButton);
        }
    });
    presses.start();
    QTest::mouseClick(Widget(form.stepButton), Qt::LeftButton);  // returns when it is over
    presses.stop();
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
}

QString TestKeyboardX11::FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    QAccessibleInterface* iface =
        focused != nullptr ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("(no focus)");
}

QStringList TestKeyboardX11::Walk(int steps, Qt::KeyboardModifiers modifiers) {
    QStringList seen{FocusedName()};
    for (int i = 0; i < steps; ++i) {
        // Through the window system, to whichever control has the focus.
        QTest::keyClick(Window(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        seen << FocusedName();
    }
    return seen;
}

void TestKeyboardX11::tabWalksTheDesignedOrder() {
    Widget(program_->form.startButton)->setFocus();
    QStringList expected = kRestOrder;
    expected << kRestOrder.first();  // "次" is hidden at rest: round to the start
    QCOMPARE(Walk(static_cast<int>(kRestOrder.size())), expected);
}

void TestKeyboardX11::shiftTabWalksItBackwards() {
    Widget(program_->form.startButton)->setFocus();
    QStringList expected{kRestOrder.first()};
    for (auto it = kRestOrder.crbegin(); it != kRestOrder.crend(); ++it) {
        expected << *it;
    }
    QCOMPARE(Walk(static_cast<int>(kRestOrder.size()), Qt::ShiftModifier), expected);
}

void TestKeyboardX11::spaceTogglesTheFocusedCheckBox() {
    WindowModel& form = program_->form;
    Widget(form.QuantityBox(2))->setFocus();  // H
    QTest::keyClick(Window(), Qt::Key_Space);
    QCOMPARE(form.QuantityBox(2).Value(), std::int16_t{1});
    QTest::keyClick(Window(), Qt::Key_Space);
    QCOMPARE(form.QuantityBox(2).Value(), std::int16_t{0});
}

void TestKeyboardX11::stepwiseRideTabsToNextAndSpaceAndEnterPressIt() {
    WindowModel& form = program_->form;
    auto* next = static_cast<QPushButton*>(Widget(form.nextButton));
    QStringList walk;
    int spaces = 0;
    int enters = 0;
    // The ride runs inside the press of "１秒毎スタート"; the keys come while it waits.
    QTimer keys;
    keys.setInterval(20);
    connect(&keys, &QTimer::timeout, this, [&] {
        if (!next->isVisible() || !next->isEnabled()) {
            return;  // between two frames
        }
        if (walk.isEmpty()) {
            // With the two start buttons disabled the walk starts at "終了" and meets "次".
            Widget(form.endButton)->setFocus();
            walk = Walk(11);
        }
        next->setFocus();
        const bool space = spaces == 0;
        QTest::keyClick(Window(), space ? Qt::Key_Space : Qt::Key_Return);
        ++(space ? spaces : enters);
    });
    keys.start();
    Widget(form.stepButton)->setFocus();
    QTest::keyClick(Window(), Qt::Key_Space);  // returns when the ride is over
    keys.stop();

    QStringList expected = kRestOrder.mid(1, 10);
    expected << QStringLiteral("次") << QStringLiteral("終了");
    QCOMPARE(walk, expected);
    QCOMPARE(spaces, 1);
    QCOMPARE(enters, 18);  // 19 presses move the ride through its 20 seconds
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QVERIFY(!next->isVisible());
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Widget(form.stepButton))->text(QAccessible::Name),
        QStringLiteral("１秒毎　もう１度"));
}

void TestKeyboardX11::enterAndSpacePressTheStartButton() {
    WindowModel& form = program_->form;
    QWidget* start = Widget(form.startButton);
    QAccessibleInterface* startAccessible = QAccessible::queryAccessibleInterface(start);
    // After the stepwise ride: the first press resets, the second rides, the third resets.
    RideStepwiseToTheEnd();
    if (QTest::currentTestFailed()) {
        return;
    }
    start->setFocus();
    QTest::keyClick(Window(), Qt::Key_Return);
    QCOMPARE(startAccessible->text(QAccessible::Name), QStringLiteral("スタート"));
    QCOMPARE(form.timeDisplay.Caption(), QString());

    QTest::keyClick(Window(), Qt::Key_Return);  // returns when the ride ends
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(startAccessible->text(QAccessible::Name), QStringLiteral("もう１度"));

    start->setFocus();
    QTest::keyClick(Window(), Qt::Key_Space);
    QCOMPARE(startAccessible->text(QAccessible::Name), QStringLiteral("スタート"));
    QCOMPARE(form.figure.Left(), 4680.0f);
}

QTEST_MAIN(TestKeyboardX11)
#include "test_keyboard_x11.moc"
