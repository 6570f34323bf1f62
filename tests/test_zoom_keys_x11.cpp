// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The zoom keys on the real window, pressed through the X server: they change the zoom and
// nothing else, at rest, in the middle of the continuous ride and while the stepwise ride
// waits for "次"; F11 shows the whole lesson on the screen and gives the window back.

#include "continuous_ride.h"
#include "fake_platform.h"
#include "lesson_program.h"
#include "number_box.h"
#include "paced_wait.h"
#include "screen_probe.h"
#include "shown_program_x11.h"
#include "stepwise_ride.h"
#include "twips.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kBeige(239, 227, 175);

// The W ride's last frame on the model alone, with no window and no zoom: what the
// zoomed ride on the screen must end with.
struct LastFrame {
    float level;
    QString ridden;
};
LastFrame WRideOnTheModel(bool stepwise) {
    WindowModel form;
    form.Load();
    form.QuantityBox(0).SetValue(1);
    form.numbersSwitch.SetValue(1);
    ScriptedPump pump;
    if (stepwise) {
        pump.onPump = [&form](int) { NextButtonClick(form); };
        StepButtonClick(form, pump);
    } else {
        SteppingCounter counter(0, 10);
        StartButtonClick(form, pump, counter);
    }
    return {form.riddenLine.Y1(), form.riddenBox.Text()};
}

}  // namespace

class TestZoomKeysX11 : public ShownProgramX11 {
    Q_OBJECT
  private slots:
    void initTestCase() override;
    void init() override;
    void cleanup() override;
    void keysStepTheZoom_data();
    void keysStepTheZoom();
    void keptZoomIsTheStepAsked_data();
    void keptZoomIsTheStepAsked();
    void zoomKeepsWhatTheLearnerDid();
    void zoomInTheMiddleOfTheContinuousRide();
    void zoomWhileTheStepwiseRideWaits();
    void fullScreenShowsTheWholeLessonAndGoesBack();

  private:
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
    void Press(const char* key) { x_->PressKeyWith("Control_L", key); }
    QSize ShownSize() { return GrabShown(program_->window).size(); }
    // The ridden line of the W ride's last frame, on the screen at the window's zoom.
    void VerifyWRideEnded(const char* what, bool stepwise);

    std::unique_ptr<XSession> x_;
};

void TestZoomKeysX11::initTestCase() {
    ShownProgramX11::initTestCase();
    if (QTest::currentTestFailed()) {
        return;
    }
    x_ = std::make_unique<XSession>();
    QVERIFY(x_->Connected());
}

void TestZoomKeysX11::init() {
    ShownProgramX11::init();
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(program_->zoom.ShownZoom(), 1.0);
}

void TestZoomKeysX11::cleanup() {
    // The zoom is the screen's: the next case starts from 1 again.
    if (program_->zoom.FullScreen()) {
        program_->zoom.ToggleFullScreen();
    }
    program_->zoom.ZoomTo(1.0);
    ShownProgramX11::cleanup();
}

void TestZoomKeysX11::keysStepTheZoom_data() {
    QTest::addColumn<QStringList>("keys");  // each with Ctrl held down
    QTest::addColumn<double>("zoom");
    QTest::addRow("Ctrl+=") << QStringList{"equal"} << 1.25;
    QTest::addRow("Ctrl+plus") << QStringList{"plus"} << 1.25;
    QTest::addRow("Ctrl+keypad plus") << QStringList{"KP_Add"} << 1.25;
    QTest::addRow("Ctrl+= four times") << QStringList{"equal", "equal", "equal", "equal"} << 2.0;
    QTest::addRow("Ctrl+= to the largest that fits 1920 x 1080")
        << QStringList{"equal", "equal", "equal", "equal", "equal", "equal"} << 2.25;
    QTest::addRow("Ctrl+minus") << QStringList{"minus"} << 0.75;
    QTest::addRow("Ctrl+minus to the smallest") << QStringList{"minus", "minus", "minus"} << 0.5;
    QTest::addRow("Ctrl+keypad minus") << QStringList{"KP_Subtract"} << 0.75;
    QTest::addRow("Ctrl+0 after two steps") << QStringList{"equal", "equal", "0"} << 1.0;
    QTest::addRow("Ctrl+0 from below 1") << QStringList{"minus", "0"} << 1.0;
}

void TestZoomKeysX11::keysStepTheZoom() {
    QFETCH(QStringList, keys);
    QFETCH(double, zoom);
    for (const QString& key : keys) {
        const double before = program_->zoom.ShownZoom();
        Press(qPrintable(key));
        QTRY_VERIFY(program_->zoom.ShownZoom() != before || program_->zoom.ShownZoom() == zoom);
    }
    QCOMPARE(program_->zoom.ShownZoom(), zoom);
    QCOMPARE(program_->window.devicePixelRatioF(), zoom);
    // Its size in pixels stays; on the screen it is the zoom times as big.
    QCOMPARE(program_->window.size(), QSize(851, 364));
    const QSize shown(qRound(851 * zoom), qRound(364 * zoom));
    QTRY_COMPARE(ShownSize(), shown);
    QCOMPARE(program_->window.minimumSize(), program_->window.maximumSize());  // not resizable
}

void TestZoomKeysX11::keptZoomIsTheStepAsked_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<QStringList>("keys");  // each with Ctrl held down
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("kept");
    // 1920 x 1080 fits the window up to 2.25.
    QTest::addRow("2, Ctrl+plus") << 2.0 << QStringList{"plus"} << 2.25 << 2.5;
    QTest::addRow("1.5, Ctrl+plus") << 1.5 << QStringList{"plus"} << 2.0 << 2.0;
    QTest::addRow("2, Ctrl+plus, Ctrl+minus") << 2.0 << QStringList{"plus", "minus"} << 2.0 << 2.0;
}

void TestZoomKeysX11::keptZoomIsTheStepAsked() {
    QFETCH(double, from);
    QFETCH(QStringList, keys);
    QFETCH(double, shown);
    QFETCH(double, kept);
    program_->zoom.ZoomTo(from);
    QTRY_COMPARE(program_->window.devicePixelRatioF(), from);
    for (const QString& key : keys) {
        const std::optional<double> before = program_->zoom.ZoomChosen();
        Press(qPrintable(key));
        QTRY_VERIFY(program_->zoom.ZoomChosen() != before);
    }
    QCOMPARE(program_->zoom.ShownZoom(), shown);
    // What the next start begins at, fitted to its own screen: the step, not this fit.
    QCOMPARE(program_->zoom.ZoomChosen(), std::optional<double>(kept));
}

void TestZoomKeysX11::zoomKeepsWhatTheLearnerDid() {
    WindowModel& form = program_->form;
    auto* box = static_cast<NumberBox*>(Widget(form.riddenBox));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    x_->TypeText(QStringLiteral("12"));
    QTRY_COMPARE(box->text(), QStringLiteral("数１12"));
    auto* h = static_cast<QCheckBox*>(Widget(form.QuantityBox(2)));
    QTest::mouseClick(h, Qt::LeftButton);
    QCOMPARE(form.QuantityBox(2).Value(), std::int16_t{1});
    box->setFocus();

    Press("equal");
    QTRY_COMPARE(program_->zoom.ShownZoom(), 1.25);
    QTRY_COMPARE(ShownSize(), QSize(1064, 455));
    QCOMPARE(box->text(), QStringLiteral("数１12"));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("数１12"));
    QVERIFY(h->isChecked());
    QCOMPARE(form.QuantityBox(2).Value(), std::int16_t{1});
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(static_cast<QPushButton*>(Widget(form.startButton))->text(),
             QStringLiteral("スタート"));
    // The keys of the lesson do what they did: Tab moves on, Space toggles.
    x_->PressKey("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Widget(form.remainingBox));
    x_->PressKey("Tab");
    QTRY_COMPARE(QApplication::focusWidget(), Widget(form.numbersSwitch));
    x_->PressKey("space");
    QTRY_COMPARE(form.numbersSwitch.Value(), std::int16_t{1});
    // And typing goes on where it was.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    x_->PressKey("End");
    x_->PressKey("BackSpace");
    x_->TypeText(QStringLiteral("5"));
    QTRY_COMPARE(box->text(), QStringLiteral("数１15"));
}

void TestZoomKeysX11::VerifyWRideEnded(const char* what, bool stepwise) {
    WindowModel& form = program_->form;
    const LastFrame expected = WRideOnTheModel(stepwise);
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.riddenLine.Y1(), expected.level);
    QCOMPARE(form.riddenBox.Text(), expected.ridden);
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("800"));
    QCOMPARE(static_cast<NumberBox*>(Widget(form.riddenBox))->text(), QStringLiteral("800"));

    // The W line from the triangle's foot to its right angle at the figure's level, a
    // 5-pixel stroke centred half a pixel below the level's place on the device grid.
    const double zoom = program_->zoom.ShownZoom();
    const QImage shot = GrabShown(program_->window);
    QCOMPARE(shot.size(), QSize(qRound(851 * zoom), qRound(364 * zoom)));
    const double centre =
        std::floor(double{expected.level} / kTwipsPerPixel * zoom + 0.5) + 0.5 * zoom;
    const int first = static_cast<int>(std::ceil(centre - 2.5 * zoom)) + 1;
    const int last = static_cast<int>(std::floor(centre + 2.5 * zoom)) - 1;
    const int from = static_cast<int>(std::ceil(4940 / kTwipsPerPixel * zoom)) + 3;
    const int to = static_cast<int>(std::floor(11191.95 / kTwipsPerPixel * zoom)) - 3;
    // The number box of the distance ridden stands on the line.
    const QRect box = Widget(form.riddenBox)->geometry();
    const QRect boxShown(QPoint(qFloor(box.left() * zoom) - 2, 0),
                         QPoint(qCeil((box.right() + 1) * zoom) + 2, shot.height()));
    for (int x = from; x <= to; x += (to - from) / 16) {
        if (boxShown.contains(x, 0)) {
            continue;
        }
        for (int y = first; y <= last; ++y) {
            QVERIFY2(LooksLike(shot.pixelColor(x, y), kMagenta),
                     qPrintable(QStringLiteral("%1: (%2, %3) %4")
                                    .arg(what)
                                    .arg(x)
                                    .arg(y)
                                    .arg(Describe(shot.pixelColor(x, y)))));
        }
        const int above = static_cast<int>(centre - 2.5 * zoom) - 3;
        const int below = static_cast<int>(centre + 2.5 * zoom) + 3;
        QVERIFY2(!LooksLike(shot.pixelColor(x, above), kMagenta) &&
                     !LooksLike(shot.pixelColor(x, below), kMagenta),
                 qPrintable(QStringLiteral("%1: the line is thicker at x %2").arg(what).arg(x)));
    }
}

void TestZoomKeysX11::zoomInTheMiddleOfTheContinuousRide() {
    WindowModel& form = program_->form;
    QTest::mouseClick(Widget(form.QuantityBox(0)), Qt::LeftButton);  // W
    QTest::mouseClick(Widget(form.numbersSwitch), Qt::LeftButton);
    double zoomInTheRide = 0;
    QString timeAtTheKey;
    // Pressed while the ride pumps, in the middle of its 5.8 s.
    QTimer::singleShot(2500, this, [&] {
        timeAtTheKey = form.timeDisplay.Caption();
        Press("equal");
    });
    QTimer::singleShot(3500, this, [&] { zoomInTheRide = program_->zoom.ShownZoom(); });
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // returns when the ride ends
    QVERIFY2(!timeAtTheKey.isEmpty() && timeAtTheKey != QStringLiteral(" 20 "),
             qPrintable(QStringLiteral("the key came at '%1'").arg(timeAtTheKey)));
    QCOMPARE(zoomInTheRide, 1.25);
    QTest::qWait(100);
    VerifyWRideEnded("continuous ride zoomed at its middle", false);
}

void TestZoomKeysX11::zoomWhileTheStepwiseRideWaits() {
    WindowModel& form = program_->form;
    QTest::mouseClick(Widget(form.QuantityBox(0)), Qt::LeftButton);  // W
    QTest::mouseClick(Widget(form.numbersSwitch), Qt::LeftButton);
    int waits = 0;
    bool zoomed = false;
    QStringList times;  // the seconds shown at each wait
    QTimer presser;
    // Each wait for "次": the fifth one is zoomed in first, then "次" goes on as ever.
    connect(&presser, &QTimer::timeout, this, [&] {
        if (!form.nextButton.Visible() || !form.nextButton.Enabled()) {
            return;
        }
        if (waits == 4 && !zoomed) {
            zoomed = true;
            Press("equal");
            return;
        }
        if (waits == 4 && program_->zoom.ShownZoom() != 1.25) {
            return;  // still waiting, and the key not yet taken
        }
        ++waits;
        times << form.timeDisplay.Caption();
        QTest::mouseClick(Widget(form.nextButton), Qt::LeftButton);
    });
    presser.start(30);
    QTest::mouseClick(Widget(form.stepButton), Qt::LeftButton);  // returns when the ride ends
    presser.stop();
    QCOMPARE(program_->zoom.ShownZoom(), 1.25);
    // Each second once, the zoomed wait's too: nothing skipped, nothing drawn twice.
    QVERIFY(waits > 5);
    for (int k = 0; k < times.size(); ++k) {
        QCOMPARE(times.at(k), QStringLiteral(" %1 ").arg(k + 1));
    }
    QTest::qWait(100);
    VerifyWRideEnded("stepwise ride zoomed while it waited", true);
}

void TestZoomKeysX11::fullScreenShowsTheWholeLessonAndGoesBack() {
    const QRect screen = program_->window.screen()->geometry();
    QCOMPARE(screen.size(), QSize(1920, 1080));
    const QRect before = program_->window.geometry();
    x_->PressKey("F11");
    QTRY_VERIFY(program_->zoom.FullScreen());
    // The largest zoom at which 851 x 364 fits 1920 x 1080 (1920 / 851 = 2.256, x2.25), or
    // just below it, where the window is exactly the screen (x2.2456: 855 x 481).
    QVERIFY2(program_->zoom.ShownZoom() <= 2.25 && program_->zoom.ShownZoom() > 2.24,
             qPrintable(QString::number(program_->zoom.ShownZoom())));
    QTRY_COMPARE(x_->Geometry(program_->window.winId()).size(), QSize(1920, 1080));
    QTRY_VERIFY(program_->window.windowState() & Qt::WindowFullScreen);
    const QImage shot = [] {
        QScreen* s = QGuiApplication::primaryScreen();
        return s->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }();
    QCOMPARE(shot.size(), QSize(1920, 1080));
    // The whole lesson from its top left corner: the rest strokes at the left, the ground
    // at the far right and bottom, and black below it.
    QTRY_VERIFY(LooksLike(QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(
                              qRound(164 * 2.25), qRound(320.5 * 2.25)),
                          kMagenta));
    const QImage whole = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
    QVERIFY(LooksLike(whole.pixelColor(qRound(845 * 2.25), qRound(360 * 2.25)), kBeige));
    QVERIFY(LooksLike(whole.pixelColor(960, 1000), Qt::black, 0));
    QVERIFY(LooksLike(whole.pixelColor(1919, 1079), Qt::black, 0));

    x_->PressKey("F11");
    QTRY_VERIFY(!program_->zoom.FullScreen());
    QCOMPARE(program_->zoom.ShownZoom(), 1.0);
    QTRY_VERIFY(!(program_->window.windowState() & Qt::WindowFullScreen));
    QTRY_COMPARE(program_->window.geometry(), before);
    QTRY_COMPARE(ShownSize(), QSize(851, 364));
    QCOMPARE(program_->window.minimumSize(), QSize(851, 364));
    QCOMPARE(program_->window.maximumSize(), QSize(851, 364));
}

QTEST_MAIN(TestZoomKeysX11)
#include "test_zoom_keys_x11.moc"
