// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "continuous_ride.h"
#include "frame_drawing.h"
#include "lesson_program.h"
#include "x_fixture.h"

#include <QApplication>
#include <QtTest>

#include <cstdint>
#include <memory>

// The window repaints only what a frame changed. Whatever it leaves alone must still be
// right: after every frame of a ride the screen shows exactly what painting the whole
// window anew shows. Run at the design size and, with QT_SCALE_FACTOR=2, at twice it.
class TestRepaintX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void everyFrameAsIfPaintedWhole_data();
    void everyFrameAsIfPaintedWhole();
};

namespace {

// The continuous ride's positions: from the foot of the escalator, 10 twips a frame.
constexpr std::int32_t kFirstP = 4680;
constexpr std::int32_t kLastP = 10450;

}  // namespace

void TestRepaintX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestRepaintX11::everyFrameAsIfPaintedWhole_data() {
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<bool>("numbers");
    QTest::addRow("figure only") << QList<int>{} << false;
    QTest::addRow("W with number") << QList<int>{0} << true;
    QTest::addRow("-W with number") << QList<int>{1} << true;
    QTest::addRow("H with number") << QList<int>{2} << true;
    QTest::addRow("-H with number") << QList<int>{3} << true;
    QTest::addRow("L with number") << QList<int>{4} << true;
    QTest::addRow("-L with number") << QList<int>{5} << true;
    QTest::addRow("L and -L, no numbers") << QList<int>{4, 5} << false;
}

void TestRepaintX11::everyFrameAsIfPaintedWhole() {
    QFETCH(QList<int>, boxes);
    QFETCH(bool, numbers);
    auto program = std::make_unique<LessonProgram>();
    const QString failure = ShowOnScreen(*program);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    WindowModel& form = program->form;
    for (int box : boxes) {
        form.QuantityBox(static_cast<std::int16_t>(box)).SetValue(1);
    }
    form.numbersSwitch.SetValue(numbers ? 1 : 0);
    // At twice the pixels every fourth frame is read back, to keep the test short: a
    // pixel that a frame fails to repaint stays wrong until something paints there.
    const int stride = program->window.devicePixelRatioF() > 1 ? 4 : 1;
    int frame = 0;
    for (std::int32_t P = kFirstP; P <= kLastP; P += 10, ++frame) {
        const bool over = DrawFrame(form, P, NumbersAt(static_cast<std::int16_t>(P / 10)));
        program->pump.PumpEvents();  // as the ride's next pump: handed over and repainted
        if (frame % stride == 0 || over) {
            const QString difference = DifferenceFromWhole(program->window);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("at P = %1, %2").arg(P).arg(difference)));
        }
        if (over) {
            break;
        }
    }
}

QTEST_MAIN(TestRepaintX11)
#include "test_repaint_x11.moc"
