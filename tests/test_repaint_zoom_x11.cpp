// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Every frame of a ride on the screen against the window painted whole, at every zoom step
// from 0.5 to 3: at a zoomed start and after a zoom change in the middle of the ride. At a
// fractional ratio (1.25, 1.5, 2.5, and under QT_SCALE_FACTOR 1.25 or 1.5 every step) a
// logical pixel's edge falls within a device pixel, and a repaint that rounds its pieces
// differently from a whole paint leaves pieces of earlier frames behind.
//
// The test runs itself again on an Xvfb of its own, large enough for the window at 3, so
// that no step is reduced to fit the screen and the zoom it sets is nobody else's.

#include "continuous_ride.h"
#include "frame_drawing.h"
#include "lesson_program.h"
#include "own_x_server.h"
#include "x_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Room for the window at 3: 2553 x 1092.
const QSize kScreen(2600, 1200);
// Set in the run on the test's own Xvfb.
constexpr char kOnOwnScreen[] = "ESCALATOR_ON_OWN_SCREEN";

// The continuous ride's positions: from the foot of the escalator, 10 twips a frame.
constexpr std::int32_t kFirstP = 4680;
constexpr std::int32_t kLastP = 10450;
// Where a zoom changes in the middle of the ride: the figure a third of the way up.
constexpr std::int32_t kZoomP = 6600;

// The quantity boxes W, -W, H, -H, L, -L.
const QList<int> kForward{0, 2, 4};
const QList<int> kBackward{1, 3, 5};
const QList<int> kBothAlongTheBelt{4, 5};

bool Fractional(double ratio) {
    return ratio != std::round(ratio);
}

// The screen's own ratio, which the zoom multiplies: QT_SCALE_FACTOR's.
double ScreenFactor() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Whether the window fits the test's screen at `zoom` on the screen's own ratio.
bool Fits(double zoom) {
    return zoom * ScreenFactor() <= 3.0;
}

}  // namespace

class TestRepaintZoomX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void everyFrameAsIfPaintedWhole_data();
    void everyFrameAsIfPaintedWhole();

  private:
    // Zooms to `zoom` during the ride and waits until the screen shows the window whole.
    void ZoomTo(double zoom);

    std::unique_ptr<LessonProgram> program_;
};

void TestRepaintZoomX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestRepaintZoomX11::cleanup() {
    // The zoom is the screen's: the next case starts from 1 again.
    if (program_) {
        program_->zoom.ZoomTo(1.0);
        QTRY_COMPARE(program_->zoom.ShownZoom(), 1.0);
    }
    program_.reset();
}

void TestRepaintZoomX11::ZoomTo(double zoom) {
    program_->zoom.ZoomTo(zoom);
    QCOMPARE(program_->zoom.ShownZoom(), zoom);
    LessonWindow& window = program_->window;
    QTRY_COMPARE(window.devicePixelRatioF(), zoom * ScreenFactor());
    QVERIFY2(WaitUntil([&window] { return DifferenceFromWhole(window).isEmpty(); }),
             qPrintable(DifferenceFromWhole(window)));
}

void TestRepaintZoomX11::everyFrameAsIfPaintedWhole_data() {
    QTest::addColumn<double>("startZoom");
    QTest::addColumn<double>("rideZoom");  // from kZoomP on
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<bool>("numbers");
    const auto quantities = [](const char* zooms, double start, double ride) {
        if (!Fits(start) || !Fits(ride)) {
            return;
        }
        QTest::addRow("%s, W H L with numbers", zooms) << start << ride << kForward << true;
        QTest::addRow("%s, -W -H -L with numbers", zooms) << start << ride << kBackward << true;
        QTest::addRow("%s, L and -L", zooms) << start << ride << kBothAlongTheBelt << false;
    };
    for (const char* zoom : {"0.5", "0.75", "1", "1.25", "1.5", "2", "2.5", "3"}) {
        const double z = QByteArray(zoom).toDouble();
        quantities(QByteArray("at ") + zoom, z, z);
    }
    quantities("1 to 1.25", 1.0, 1.25);
    quantities("1 to 1.5", 1.0, 1.5);
    quantities("2 to 2.5", 2.0, 2.5);
    quantities("3 to 2.5", 3.0, 2.5);
    quantities("1.5 to 0.75", 1.5, 0.75);
}

void TestRepaintZoomX11::everyFrameAsIfPaintedWhole() {
    QFETCH(double, startZoom);
    QFETCH(double, rideZoom);
    QFETCH(QList<int>, boxes);
    QFETCH(bool, numbers);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (std::min(startZoom, rideZoom) * ScreenFactor() < 1) {
        // Qt 6.4 paints a window below 1 at its places at 1 (its child widgets and its
        // painter alike): nothing is in place to compare until the zoom works round it.
        QSKIP("below 1 Qt 6.4 paints the window at its places at 1");
    }
#endif
    program_ = std::make_unique<LessonProgram>();
    // Started at the zoom, as the program starts at --scale: the first paint is at it.
    program_->zoom.Start(nullptr, startZoom, false);
    QCOMPARE(program_->zoom.ShownZoom(), startZoom);
    const QString failure = ShowOnScreen(*program_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(program_->window.devicePixelRatioF(), startZoom * ScreenFactor());
    WindowModel& form = program_->form;
    for (int box : boxes) {
        form.QuantityBox(static_cast<std::int16_t>(box)).SetValue(1);
    }
    form.numbersSwitch.SetValue(numbers ? 1 : 0);
    LessonWindow& window = program_->window;
    int frame = 0;
    for (std::int32_t P = kFirstP; P <= kLastP; P += 10, ++frame) {
        const bool over = DrawFrame(form, P, NumbersAt(static_cast<std::int16_t>(P / 10)));
        if (P == kZoomP && rideZoom != startZoom) {
            // As a key pressed during the ride's pump: the frame's writes not yet handed
            // over when the zoom changes.
            ZoomTo(rideZoom);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        program_->pump.PumpEvents();  // as the ride's next pump: handed over and repainted
        // At a whole ratio every fourth frame, to keep the test short (test_repaint_x11
        // looks at every frame at 1 and 2): a pixel that a frame fails to repaint stays
        // wrong until something paints there.
        if (Fractional(window.devicePixelRatioF()) || frame % 4 == 0 || over) {
            const QString difference = DifferenceFromWhole(window);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("at P = %1, ratio %2: %3")
                                                          .arg(P)
                                                          .arg(window.devicePixelRatioF())
                                                          .arg(difference)));
        }
        if (over) {
            break;
        }
    }
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet(kOnOwnScreen)) {
        // This run only starts the Xvfb and the test on it, and passes on what it says.
        QCoreApplication application(argc, argv);
        OwnXServer server(kScreen);
        if (!server.Running()) {
            qCritical("Xvfb did not start");
            return 1;
        }
        QProcess test;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kOnOwnScreen), QStringLiteral("1"));
        environment.insert(QStringLiteral("DISPLAY"), server.Display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("XAUTHORITY"));
        test.setProcessEnvironment(environment);
        test.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments = application.arguments();
        const QString program = arguments.takeFirst();
        test.start(program, arguments);
        if (!test.waitForFinished(-1) || test.exitStatus() != QProcess::NormalExit) {
            return 1;
        }
        return test.exitCode();
    }
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestRepaintZoomX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_repaint_zoom_x11.moc"
