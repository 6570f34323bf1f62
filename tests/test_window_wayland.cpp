// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"
#include "screen_probe.h"
#include "weston_shot.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

// The lesson as a native Wayland client under a real compositor (weston, headless): its
// window, what the compositor shows of it, the keyboard, both rides and both ways out.
// Presses go through Qt's window system interface to the window, as the compositor's
// would; weston's headless screen has no input devices to make them with. Each test starts the
// program afresh.
class TestWindowWayland : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nativeWindow();
    void shownAsPainted();
    void restColours_data();
    void restColours();
    void tabWalksTheControls();
    void continuousRideEndsOnTheTriangle();
    void stepwiseRideGoesOnWithNext();
    void waysOut_data();
    void waysOut();

  private:
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
    QWindow* Window() { return program_->window.windowHandle(); }
    // A left click in the middle of a control, through the window.
    void Click(const Control& c);
    // What the compositor shows of the window once it shows what the window painted last;
    // the corner of its contents in `corner`.
    QImage Shown(QPoint& corner);
    std::unique_ptr<LessonProgram> program_;
};

namespace {

constexpr int kShowMs = 10000;  // for the compositor to show a new frame, at most

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* iface =
        widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("(no focus)");
}

}  // namespace

void TestWindowWayland::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
             "these tests need a Wayland compositor (WAYLAND_DISPLAY; ./test.sh starts weston)");
    PrepareApplication();
}

void TestWindowWayland::init() {
    program_ = std::make_unique<LessonProgram>();
    program_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program_->window));
}

void TestWindowWayland::cleanup() {
    program_.reset();
}

void TestWindowWayland::Click(const Control& c) {
    QWidget* widget = Widget(c);
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(&program_->window, widget->rect().center()));
}

QImage TestWindowWayland::Shown(QPoint& corner) {
    const QImage painted = program_->window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage shot;
    std::optional<QPoint> found;
    [[maybe_unused]] const bool shown = QTest::qWaitFor(
        [&] {
            shot = WestonScreenshot();
            found = shot.isNull() ? std::nullopt : FindShown(shot, painted);
            return found.has_value();
        },
        kShowMs);
    corner = found.value_or(QPoint(-1, -1));
    return found ? shot : QImage();
}

void TestWindowWayland::nativeWindow() {
    LessonWindow& w = program_->window;
    QVERIFY(Window()->handle() != nullptr);
    QCOMPARE(Window()->title(), QStringLiteral("４.比例と反比例(Tevlar)"));
    QCOMPARE(w.size(), QSize(851, 364));
    QCOMPARE(Window()->size(), QSize(851, 364));
    // Fixed, as on X11: the compositor is told it cannot be resized.
    QCOMPARE(Window()->minimumSize(), QSize(851, 364));
    QCOMPARE(Window()->maximumSize(), QSize(851, 364));
    QCOMPARE(w.focusWidget(), Widget(program_->form.startButton));
    QVERIFY(!Widget(program_->form.nextButton)->isVisible());
}

void TestWindowWayland::shownAsPainted() {
    // The whole window, pixel for pixel as it painted itself: not scaled, not cut off.
    QPoint corner;
    const QImage shot = Shown(corner);
    QVERIFY2(!shot.isNull(), "the compositor never showed the window as it painted it");
    const QImage painted = program_->window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(DifferingPixels(shot, corner, painted), 0);
}

void TestWindowWayland::restColours_data() {
    AddRestColours();
}

void TestWindowWayland::restColours() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QPoint corner;
    const QImage shot = Shown(corner);
    QVERIFY(!shot.isNull());
    const QColor shown = shot.pixelColor(corner + pixel);
    QVERIFY2(LooksLike(shown, colour), qPrintable(Describe(shown)));
}

void TestWindowWayland::tabWalksTheControls() {
    // The designed order at rest; "次" is hidden, so the walk comes round to the start.
    const QStringList order{
        QStringLiteral("スタート"), QStringLiteral("終了"),   QStringLiteral("W"),
        QStringLiteral("-W"),       QStringLiteral("H"),      QStringLiteral("-H"),
        QStringLiteral("L"),        QStringLiteral("-L"),     QStringLiteral("数１"),
        QStringLiteral("数２"),     QStringLiteral("On/Off"), QStringLiteral("１秒毎スタート"),
        QStringLiteral("スタート")};
    QStringList walk{AccessibleName(program_->window.focusWidget())};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(Window(), Qt::Key_Tab);
        walk << AccessibleName(program_->window.focusWidget());
    }
    QCOMPARE(walk, order);
    // Space presses the focused check box, through the window as a key from the compositor.
    Widget(program_->form.QuantityBox(2))->setFocus();  // H
    QTest::keyClick(Window(), Qt::Key_Space);
    QCOMPARE(program_->form.QuantityBox(2).Value(), std::int16_t{1});
}

void TestWindowWayland::continuousRideEndsOnTheTriangle() {
    WindowModel& form = program_->form;
    Click(form.QuantityBox(0));
    Click(form.numbersSwitch);
    QCOMPARE(form.QuantityBox(0).Value(), std::int16_t{1});
    QCOMPARE(form.numbersSwitch.Value(), std::int16_t{1});

    Click(form.startButton);  // returns when the ride ends
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("800"));
    QCOMPARE(static_cast<QPushButton*>(Widget(form.startButton))->text(),
             QStringLiteral("もう１度"));
    QPoint corner;
    const QImage shot = Shown(corner);
    QVERIFY2(!shot.isNull(), "the compositor never showed the ride's last frame");
    // riddenLine from 4940 to 11191.95 at the level 1580.31: pixels 329 to 746 on row 105.
    for (int x : {335, 420, 500, 600, 700, 740}) {
        const QColor c = shot.pixelColor(corner + QPoint(x, 105));
        QVERIFY2(LooksLike(c, QColor(255, 0, 255)), qPrintable(QString::number(x) + Describe(c)));
    }
    // The pale red box at Left 7852.23, Top 1580.31: from pixel (523, 105), 57 by 25.
    const QColor box = shot.pixelColor(corner + QPoint(527, 126));
    QVERIFY2(LooksLike(box, QColor(255, 192, 192)), qPrintable(Describe(box)));
}

void TestWindowWayland::stepwiseRideGoesOnWithNext() {
    WindowModel& form = program_->form;
    QWidget* next = Widget(form.nextButton);
    int presses = 0;
    // The ride runs inside the press of "１秒毎スタート"; "次" is pressed while it waits.
    QTimer presser;
    presser.setInterval(20);
    connect(&presser, &QTimer::timeout, this, [&] {
        if (next->isVisible() && next->isEnabled()) {
            Click(form.nextButton);
            ++presses;
        }
    });
    presser.start();
    Click(form.stepButton);  // returns when the ride is over
    presser.stop();

    QCOMPARE(presses, 19);  // 19 presses move the ride through its 20 seconds
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QVERIFY(!next->isVisible());
    QCOMPARE(AccessibleName(Widget(form.stepButton)), QStringLiteral("１秒毎　もう１度"));
}

void TestWindowWayland::waysOut_data() {
    QTest::addColumn<bool>("endButton");  // else the window is closed
    QTest::addRow("終了") << true;
    QTest::addRow("window closed") << false;
}

void TestWindowWayland::waysOut() {
    QFETCH(bool, endButton);
    QPoint corner;
    QVERIFY(!Shown(corner).isNull());
    const QImage painted = program_->window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (endButton) {
        Click(program_->form.endButton);
    } else {
        // The way the compositor's close request comes in: a close event of the window
        // system for the window.
        Window()->close();
    }
    QVERIFY(program_->pump.ProgramEnded());
    QVERIFY(!program_->window.isVisible());
    // And the compositor no longer shows it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage shot = WestonScreenshot();
            return !shot.isNull() && !FindShown(shot, painted).has_value();
        },
        kShowMs));
}

QTEST_MAIN(TestWindowWayland)
#include "test_window_wayland.moc"
