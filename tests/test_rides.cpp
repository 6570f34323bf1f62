// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "continuous_ride.h"
#include "fake_platform.h"
#include "paced_wait.h"
#include "stepwise_ride.h"
#include "window_model.h"

#include <QtTest>

#include <map>
#include <vector>

namespace {

// The window's model as the program starts it: the load handler has run.
struct LoadedForm : WindowModel {
    LoadedForm() { Load(); }
};

// What the learner sees after each frame, taken when the ride pumps events.
struct Seen {
    QString time;
    float left, top;
    QString text1, text2;
};

void CheckBoxes(WindowModel& form, std::initializer_list<std::int16_t> boxes, bool numbers) {
    for (std::int16_t box : boxes) {
        form.QuantityBox(box).SetValue(1);
    }
    form.numbersSwitch.SetValue(numbers ? 1 : 0);
}

Seen Look(WindowModel& form) {
    return {form.timeDisplay.Caption(), form.figure.Left(), form.figure.Top(),
            form.riddenBox.Text(), form.remainingBox.Text()};
}

// Rides continuously with a counter that reaches 10 ms at every pump.
std::vector<Seen> RideContinuously(WindowModel& form, ScriptedPump& pump) {
    SteppingCounter counter(0, 10);
    std::vector<Seen> seen;
    pump.onPump = [&](int) {
        QVERIFY(!form.startButton.Enabled() && !form.stepButton.Enabled());
        QVERIFY(!form.nextButton.Visible());
        seen.push_back(Look(form));
    };
    StartButtonClick(form, pump, counter);
    return seen;
}

// Rides stepwise, pressing "次" at the first pump of every wait.
std::vector<Seen> RideStepwise(WindowModel& form, ScriptedPump& pump) {
    std::vector<Seen> seen;
    pump.onPump = [&](int) {
        QVERIFY(form.nextButton.Visible() && form.nextButton.Enabled());
        QVERIFY(!form.startButton.Enabled() && !form.stepButton.Enabled());
        seen.push_back(Look(form));
        NextButtonClick(form);
    };
    StepButtonClick(form, pump);
    seen.push_back(Look(form));  // the last step waits for nothing
    return seen;
}

void VerifyRestPose(WindowModel& form) {
    QCOMPARE(form.figure.Left(), 4680.0f);
    QCOMPARE(form.figure.Top(), 2650.0f);
    const QList<float> lines = {
        form.riddenLine.X1(),    form.riddenLine.Y1(),    form.riddenLine.X2(),
        form.riddenLine.Y2(),    form.remainingLine.X1(), form.remainingLine.Y1(),
        form.remainingLine.X2(), form.remainingLine.Y2(), form.referenceLine.X1(),
        form.referenceLine.Y1(), form.referenceLine.X2(), form.referenceLine.Y2()};
    QCOMPARE(lines, (QList<float>{2040, 4800, 2880, 4800, 2040, 5040, 2880, 5040, 2040, 5280, 2880,
                                  5280}));
    QCOMPARE(form.riddenBox.Left(), 3120.0f);
    QCOMPARE(form.riddenBox.Top(), 4920.0f);
    QCOMPARE(form.remainingBox.Left(), 4080.0f);
    QCOMPARE(form.remainingBox.Top(), 4920.0f);
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("数１"));
    QCOMPARE(form.remainingBox.Text(), QStringLiteral("数２"));
    QVERIFY(form.timeDisplay.Caption().isEmpty());
    QCOMPARE(form.startButton.Caption(), QStringLiteral("スタート"));
    QCOMPARE(form.stepButton.Caption(), QStringLiteral("１秒毎スタート"));
}

void VerifyFinished(WindowModel& form) {
    QCOMPARE(form.startButton.Caption(), QStringLiteral("もう１度"));
    QCOMPARE(form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
    QVERIFY(form.startButton.Enabled() && form.stepButton.Enabled());
    QVERIFY(!form.nextButton.Visible());
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
}

}  // namespace

class TestRides : public QObject {
    Q_OBJECT
  private slots:
    void continuousTimeTexts_data();
    void continuousTimeTexts();
    void continuousTimeTextsAreDistinct();
    void continuousNumbers_data();
    void continuousNumbers();
    void continuousEndsWithoutItsLastPause();
    void stepTable_data();
    void stepTable();
    void toggleRidesResetsAndRidesAgain();
    void resetFromStepwiseClearsNextPressed();
    void endingMidRideDrawsNothingMore_data();
    void endingMidRideDrawsNothingMore();
};

void TestRides::continuousTimeTexts_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("time");
    QTest::addRow("468-470") << 468 << 470 << " 0 ";
    QTest::addRow("471-473") << 471 << 473 << " .1 ";
    QTest::addRow("474-476") << 474 << 476 << " .2 ";
    QTest::addRow("492-493") << 492 << 493 << " .8 ";
    QTest::addRow("497-499") << 497 << 499 << " 1 ";
    QTest::addRow("500-502") << 500 << 502 << " 1.1 ";
    QTest::addRow("754-755") << 754 << 755 << " 9.9 ";
    QTest::addRow("756-758") << 756 << 758 << " 10 ";
    QTest::addRow("1042-1043") << 1042 << 1043 << " 19.9 ";
    QTest::addRow("1044-1045") << 1044 << 1045 << " 20 ";
}

void TestRides::continuousTimeTexts() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, time);
    LoadedForm form;
    ScriptedPump pump;
    const std::vector<Seen> seen = RideContinuously(form, pump);
    QCOMPARE(seen.size(), std::size_t{578});
    for (int i = first; i <= last; ++i) {
        QCOMPARE(seen[static_cast<std::size_t>(i - 468)].time, time);
        QCOMPARE(seen[static_cast<std::size_t>(i - 468)].left, static_cast<float>(i * 10));
    }
    if (first > 468) {  // the frame before shows another time
        QVERIFY(seen[static_cast<std::size_t>(first - 469)].time != time);
    }
}

void TestRides::continuousTimeTextsAreDistinct() {
    LoadedForm form;
    ScriptedPump pump;
    std::map<QString, int> frames;
    for (const Seen& s : RideContinuously(form, pump)) {
        ++frames[s.time];
    }
    QCOMPARE(frames.size(), std::size_t{201});
    int three = 0;
    int two = 0;
    for (const auto& [time, count] : frames) {
        three += count == 3;
        two += count == 2;
    }
    QCOMPARE(three, 176);
    QCOMPARE(two, 25);
    VerifyFinished(form);
}

void TestRides::continuousNumbers_data() {
    QTest::addColumn<int>("pair");  // 0 W, 2 H, 4 L
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("ridden");
    QTest::addColumn<QString>("remaining");
    QTest::addRow("W first") << 0 << 468 << "0"
                             << "800";
    QTest::addRow("H first") << 2 << 468 << "0"
                             << "600";
    QTest::addRow("L first") << 4 << 468 << "0"
                             << "1000";
    QTest::addRow("W at 756") << 0 << 756 << "399"
                              << "400";
    QTest::addRow("H at 756") << 2 << 756 << "299"
                              << "300";
    QTest::addRow("L at 756") << 4 << 756 << "499"
                              << "500";
    QTest::addRow("H last") << 2 << 1045 << "600"
                            << "0";
}

void TestRides::continuousNumbers() {
    QFETCH(int, pair);
    QFETCH(int, counter);
    QFETCH(QString, ridden);
    QFETCH(QString, remaining);
    LoadedForm form;
    CheckBoxes(form, {static_cast<std::int16_t>(pair), static_cast<std::int16_t>(pair + 1)}, true);
    ScriptedPump pump;
    const std::vector<Seen> seen = RideContinuously(form, pump);
    const Seen& frame = seen.at(static_cast<std::size_t>(counter - 468));
    QCOMPARE(frame.text1, ridden);
    QCOMPARE(frame.text2, remaining);
}

void TestRides::continuousEndsWithoutItsLastPause() {
    for (std::int16_t box : {std::int16_t{1}, std::int16_t{5}, std::int16_t{0}, std::int16_t{3}}) {
        LoadedForm form;
        CheckBoxes(form, {box}, true);
        ScriptedPump pump;
        const std::vector<Seen> seen = RideContinuously(form, pump);
        const bool endTest = box == 1 || box == 5;
        QCOMPARE(seen.size(), std::size_t{endTest ? 577u : 578u});
        QCOMPARE(form.figure.Left(), 10450.0f);
        QCOMPARE(form.figure.Top(), 29.0f);
        if (endTest) {
            QCOMPARE(form.remainingLine.X2(), 3240.0f);
            QCOMPARE(form.remainingBox.Text(), QStringLiteral("0"));
        }
        VerifyFinished(form);
    }
}

void TestRides::stepTable_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("numbers");  // W -W H -H L -L
    const int tops[] = {2532, 2401, 2269, 2138, 2006, 1875, 1743, 1612, 1480, 1349,
                        1217, 1086, 954,  823,  691,  560,  428,  297,  165,  34};
    for (int k = 1; k <= 20; ++k) {
        const QStringList numbers = {QString::number(40 * k), QString::number(800 - 40 * k),
                                     QString::number(30 * k), QString::number(600 - 30 * k),
                                     QString::number(50 * k), QString::number(1000 - 50 * k)};
        QTest::addRow("step %d", k)
            << k << QStringLiteral(" %1 ").arg(k) << 4968 + 288 * (k - 1) << tops[k - 1] << numbers;
    }
}

void TestRides::stepTable() {
    QFETCH(int, step);
    QFETCH(QString, time);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QStringList, numbers);
    QStringList shown;
    for (std::int16_t pair : {std::int16_t{0}, std::int16_t{2}, std::int16_t{4}}) {
        LoadedForm form;
        CheckBoxes(form, {pair, static_cast<std::int16_t>(pair + 1)}, true);
        ScriptedPump pump;
        const std::vector<Seen> seen = RideStepwise(form, pump);
        QCOMPARE(seen.size(), std::size_t{20});
        const Seen& s = seen[static_cast<std::size_t>(step - 1)];
        QCOMPARE(s.time, time);
        QCOMPARE(s.left, static_cast<float>(left));
        QCOMPARE(s.top, static_cast<float>(top));
        shown << s.text1 << s.text2;
        VerifyFinished(form);
        QCOMPARE(form.figure.Left(), 10440.0f);
        QCOMPARE(form.NextPressed, std::int16_t{0});
    }
    QCOMPARE(shown, numbers);
}

void TestRides::toggleRidesResetsAndRidesAgain() {
    LoadedForm form;
    CheckBoxes(form, {4}, true);
    ScriptedPump pump;
    RideContinuously(form, pump);
    VerifyFinished(form);

    // The press after a ride only resets, whichever button it is.
    const int pumpsBefore = pump.pumps;
    StepButtonClick(form, pump);
    QCOMPARE(pump.pumps, pumpsBefore);
    VerifyRestPose(form);
    QVERIFY(!form.nextButton.Visible());
    QCOMPARE(form.QuantityBox(4).Value(), std::int16_t{1});  // the selection survives
    QCOMPARE(form.numbersSwitch.Value(), std::int16_t{1});

    // The next press rides again: a stepwise ride this time.
    const std::vector<Seen> steps = RideStepwise(form, pump);
    QCOMPARE(steps.size(), std::size_t{20});
    QCOMPARE(steps.front().time, QStringLiteral(" 1 "));
    VerifyFinished(form);

    SteppingCounter counter;
    StartButtonClick(form, pump, counter);
    VerifyRestPose(form);
    QVERIFY(form.startButton.Enabled() && form.stepButton.Enabled());
}

void TestRides::resetFromStepwiseClearsNextPressed() {
    LoadedForm form;
    form.figure.SetLeft(4681);  // away from rest: the press resets
    form.NextPressed = 1;
    ScriptedPump pump;
    StepButtonClick(form, pump);
    QCOMPARE(form.NextPressed, std::int16_t{0});
    QCOMPARE(pump.pumps, 0);
    VerifyRestPose(form);
}

void TestRides::endingMidRideDrawsNothingMore_data() {
    QTest::addColumn<bool>("stepwise");
    QTest::addRow("during a pause") << false;
    QTest::addRow("during a wait for next") << true;
}

void TestRides::endingMidRideDrawsNothingMore() {
    QFETCH(bool, stepwise);
    LoadedForm form;
    CheckBoxes(form, {0}, true);
    ScriptedPump pump;
    SteppingCounter counter(0, 10);
    float leftAtEnd = 0;
    pump.onPump = [&](int n) {
        if (n == 5) {
            pump.ended = true;  // "終了" pressed, or the window closed
            leftAtEnd = form.figure.Left();
        }
    };
    if (stepwise) {
        StepButtonClick(form, pump);
    } else {
        StartButtonClick(form, pump, counter);
    }
    QCOMPARE(pump.pumps, 5);
    QCOMPARE(form.figure.Left(), leftAtEnd);
    QVERIFY(!form.startButton.Enabled());  // the ride never finishes
}

QTEST_GUILESS_MAIN(TestRides)
#include "test_rides.moc"
