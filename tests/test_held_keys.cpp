// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"
#include "number_box.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

// A key held down repeats its press 25 times a second; the learner pressed once. Enter
// and Space held on any button of the lesson are one click, as Qt's auto-repeated key
// events (isAutoRepeat) carry them.
class TestHeldKeys : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void heldKeyIsOneClick_data();
    void heldKeyIsOneClick();
    void windowSystemPresses_data();
    void windowSystemPresses();
    void heldKeyTypesInANumberBox_data();
    void heldKeyTypesInANumberBox();
};

namespace {

void Send(QWidget* to, QEvent::Type type, int key, bool autoRepeat) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &event);
}

// A key event as the window system gives it: spontaneous, with the key's native code and
// the server's time in milliseconds.
void SendFromWindowSystem(QWidget* to, QEvent::Type type, int key, quint64 time,
                          bool autoRepeat = false) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const quint32 code = key == Qt::Key_Space ? 65 : 36;  // X11's key codes
    QKeyEvent event(type, key, Qt::NoModifier, code, 0, 0, text, autoRepeat);
    event.setTimestamp(time);
    // As QTest sends its own key events: sendEvent() would take the mark off.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(to, &event);
}

}  // namespace

void TestHeldKeys::initTestCase() {
    PrepareApplication();
}

void TestHeldKeys::heldKeyIsOneClick_data() {
    QTest::addColumn<int>("button");  // its place among the window's controls
    QTest::addColumn<int>("key");
    LessonProgram program;
    int index = 0;
    for (const Control& control : program.form.Controls()) {
        if (control.Kind() == ControlKind::Button) {
            const QByteArray name = control.Name().toUtf8();
            QTest::addRow("%s, Enter", name.constData()) << index << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", name.constData()) << index << int(Qt::Key_Enter);
            QTest::addRow("%s, Space", name.constData()) << index << int(Qt::Key_Space);
        }
        ++index;
    }
}

void TestHeldKeys::heldKeyIsOneClick() {
    QFETCH(int, button);
    QFETCH(int, key);
    LessonProgram program;
    const Control& control = program.form.Controls().at(static_cast<std::size_t>(button));
    auto* widget = qobject_cast<QAbstractButton*>(program.window.WidgetFor(control));
    QVERIFY(widget != nullptr);
    // Only the clicks are counted: the lesson's handler would start a ride or end it.
    QObject::disconnect(widget, &QAbstractButton::clicked, nullptr, nullptr);
    widget->setEnabled(true);
    widget->setVisible(true);
    QSignalSpy clicks(widget, &QAbstractButton::clicked);

    // As the window system gives a held key: one press, then repeated ones (X11 sends a
    // repeated release before each of them unless the client asks it not to), then the
    // release.
    Send(widget, QEvent::KeyPress, key, false);
    for (int i = 0; i < 25; ++i) {
        Send(widget, QEvent::KeyRelease, key, true);
        Send(widget, QEvent::KeyPress, key, true);
    }
    Send(widget, QEvent::KeyRelease, key, false);
    QCOMPARE(clicks.count(), 1);
}

void TestHeldKeys::windowSystemPresses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<quint64>>("times");  // of a press, a release, a press...
    QTest::addColumn<int>("clicks");
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        const char* name = key == Qt::Key_Space ? "Space" : "Enter";
        // A program (an on-screen keyboard, xdotool) may press twice within a millisecond:
        // released at the time of the next press, but not down for a repeat's delay.
        QTest::addRow("%s twice within a millisecond", name)
            << key << QList<quint64>{5000, 5000, 5000, 5000} << 2;
        QTest::addRow("%s twice by a finger", name)
            << key << QList<quint64>{5000, 5080, 5160, 5240} << 2;
        // Held past the repeat's delay while the program was busy: Qt missed the repeat's
        // mark, and the repeated press comes at the time of the release before it.
        QTest::addRow("%s held, its repeat unmarked", name)
            << key << QList<quint64>{5000, 5400, 5400, 5440, 5440, 5480} << 1;
    }
}

void TestHeldKeys::windowSystemPresses() {
    QFETCH(int, key);
    QFETCH(QList<quint64>, times);
    QFETCH(int, clicks);
    LessonProgram program;
    auto* widget = qobject_cast<QAbstractButton*>(program.window.WidgetFor(program.form.endButton));
    QVERIFY(widget != nullptr);
    QObject::disconnect(widget, &QAbstractButton::clicked, nullptr, nullptr);
    QSignalSpy clicked(widget, &QAbstractButton::clicked);
    for (int i = 0; i < times.size(); ++i) {
        SendFromWindowSystem(widget, i % 2 == 0 ? QEvent::KeyPress : QEvent::KeyRelease, key,
                             times[i]);
    }
    QCOMPARE(clicked.count(), clicks);
}

void TestHeldKeys::heldKeyTypesInANumberBox_data() {
    QTest::addColumn<bool>("fromWindowSystem");  // or sent within the program
    QTest::addColumn<bool>("marked");            // Qt marked the repeats (isAutoRepeat)
    QTest::addRow("window system, repeats marked") << true << true;
    QTest::addRow("window system, repeats unmarked") << true << false;
    QTest::addRow("sent within the program") << false << true;
}

// Only the buttons are kept from a held key: a number box types it again and again, up to
// its four characters.
void TestHeldKeys::heldKeyTypesInANumberBox() {
    QFETCH(bool, fromWindowSystem);
    QFETCH(bool, marked);
    LessonProgram program;
    auto* box = qobject_cast<NumberBox*>(program.window.WidgetFor(program.form.riddenBox));
    QVERIFY(box != nullptr);
    box->setEnabled(true);
    box->setVisible(true);
    box->setReadOnly(false);
    box->clear();
    quint64 time = 5000;
    const auto send = [&](QEvent::Type type, bool repeat) {
        if (fromWindowSystem) {
            SendFromWindowSystem(box, type, Qt::Key_Space, time, repeat);
        } else {
            Send(box, type, Qt::Key_Space, repeat);
        }
    };
    send(QEvent::KeyPress, false);
    time += 400;
    for (int i = 0; i < 5; ++i) {
        send(QEvent::KeyRelease, marked);
        send(QEvent::KeyPress, marked);
        time += 40;
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(box->text(), QStringLiteral("    "));
}

QTEST_MAIN(TestHeldKeys)
#include "test_held_keys.moc"
