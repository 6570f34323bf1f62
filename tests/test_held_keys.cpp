#include "lesson_program.h"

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
};

namespace {

void Send(QWidget* to, QEvent::Type type, int key, bool autoRepeat) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &event);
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

QTEST_MAIN(TestHeldKeys)
#include "test_held_keys.moc"
