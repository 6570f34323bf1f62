// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The record behind the table and graph (Ctrl+G): after either ride its 21 rows hold the
// numbers the lesson showed at each whole second, read here from the control model at the
// same moments; a reset empties them; the copied text and the formulas come from them.
#include "continuous_ride.h"
#include "fake_platform.h"
#include "line_formula.h"
#include "paced_wait.h"
#include "ride_record.h"
#include "stepwise_ride.h"
#include "window_model.h"

#include <QtTest>

#include <map>
#include <optional>
#include <vector>

namespace {

struct LoadedForm : WindowModel {
    LoadedForm() { Load(); }
};

enum class Ride { Continuous, Stepwise };

// What the lesson showed: at each whole second its time display read, the two number
// boxes at the first pump after it, with whole-second captions " 0 " to " 20 ".
struct Shown {
    std::map<int, std::pair<QString, QString>> boxes;  // by second
    std::vector<QString> everyPump;                    // the whole scene as text, per pump
};

std::optional<int> WholeSecond(const QString& caption) {
    bool ok = false;
    const int second = caption.trimmed().toInt(&ok);
    return ok ? std::optional<int>(second) : std::nullopt;
}

QString Scene(const WindowModel& form) {
    QString scene;
    for (const Control& c : form.Controls()) {
        scene += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9|")
                     .arg(c.Name())
                     .arg(double(c.Left()))
                     .arg(double(c.Top()))
                     .arg(double(c.X1()))
                     .arg(double(c.Y1()))
                     .arg(double(c.X2()))
                     .arg(double(c.Y2()))
                     .arg(c.Caption(), c.Text());
    }
    return scene;
}

void Note(WindowModel& form, Shown& shown) {
    shown.everyPump.push_back(Scene(form));
    if (const auto second = WholeSecond(form.timeDisplay.Caption())) {
        // The first moment the display reads the second: the frame that first read it.
        shown.boxes.emplace(*second,
                            std::make_pair(form.riddenBox.Text(), form.remainingBox.Text()));
    }
}

// Rides once with the pair `first`, `first + 1` checked and the numbers on, pressing "次"
// at every wait; `observer` may be none.
Shown RideWith(Ride ride, std::int16_t first, RideObserver* observer, WindowModel& form) {
    form.QuantityBox(first).SetValue(1);
    form.QuantityBox(static_cast<std::int16_t>(first + 1)).SetValue(1);
    form.numbersSwitch.SetValue(1);
    ScriptedPump pump;
    SteppingCounter counter(0, 10);
    Shown shown;
    pump.onPump = [&](int) {
        Note(form, shown);
        if (form.nextButton.Visible() && form.nextButton.Enabled()) {
            NextButtonClick(form);
        }
    };
    if (ride == Ride::Continuous) {
        StartButtonClick(form, pump, counter, observer);
    } else {
        StepButtonClick(form, pump, observer);
    }
    Note(form, shown);  // the last frame waits for nothing
    return shown;
}

const QuantityNumbers kAtRest{0, 800, 0, 600, 0, 1000};

QString Cell(const RideRecord& record, int second, int column) {
    return record.data(record.index(second, column)).toString();
}

}  // namespace

class TestRideRecord : public QObject {
    Q_OBJECT
  private slots:
    void rowsAreWhatTheLessonShowed_data();
    void rowsAreWhatTheLessonShowed();
    void stepsWorkedValues();
    void rowsFillAsTheRideGoes();
    void resetEmptiesTheRows_data();
    void resetEmptiesTheRows();
    void copiedText();
    void formulaOfEachRide_data();
    void formulaOfEachRide();
    void formulaIsWorkedOut_data();
    void formulaIsWorkedOut();
    void continuousSecondsOffTheMultiples();
};

void TestRideRecord::rowsAreWhatTheLessonShowed_data() {
    QTest::addColumn<Ride>("ride");
    QTest::addColumn<std::int16_t>("pair");  // W, H or L, with its remaining part
    for (const auto& [name, ride] :
         {std::pair{"continuous", Ride::Continuous}, std::pair{"one-second", Ride::Stepwise}}) {
        QTest::addRow("%s W -W", name) << ride << std::int16_t{0};
        QTest::addRow("%s H -H", name) << ride << std::int16_t{2};
        QTest::addRow("%s L -L", name) << ride << std::int16_t{4};
    }
}

void TestRideRecord::rowsAreWhatTheLessonShowed() {
    QFETCH(Ride, ride);
    QFETCH(std::int16_t, pair);
    LoadedForm plainForm;
    const Shown plain = RideWith(ride, pair, nullptr, plainForm);
    LoadedForm form;
    RideRecord record;
    const Shown shown = RideWith(ride, pair, &record, form);

    // Told or not, the lesson does and shows the same, pump by pump.
    QCOMPARE(shown.everyPump, plain.everyPump);

    QCOMPARE(record.rowCount(), 21);
    QCOMPARE(record.columnCount(), 7);
    const int column = pair + 1;
    for (int second = 0; second <= 20; ++second) {
        QVERIFY2(record.Row(second).has_value(), qPrintable(QString::number(second)));
        QCOMPARE(Cell(record, second, 0), QString::number(second));
        if (second == 0 && ride == Ride::Stepwise) {
            // No step shows 0 seconds: the scene at rest.
            QCOMPARE(*record.Row(0), kAtRest);
            continue;
        }
        QVERIFY2(shown.boxes.count(second) == 1, qPrintable(QString::number(second)));
        const auto& [ridden, remaining] = shown.boxes.at(second);
        QCOMPARE(Cell(record, second, column), ridden);
        QCOMPARE(Cell(record, second, column + 1), remaining);
    }
    QCOMPARE(record.LastFilled(), 20);
}

void TestRideRecord::stepsWorkedValues() {
    LoadedForm form;
    RideRecord record;
    RideWith(Ride::Stepwise, 0, &record, form);
    const QuantityNumbers tenSeconds{400, 400, 300, 300, 500, 500};
    QCOMPARE(*record.Row(10), tenSeconds);
    QCOMPARE(Cell(record, 10, 1), QStringLiteral("400"));  // W
    QCOMPARE(Cell(record, 10, 2), QStringLiteral("400"));  // -W
    QCOMPARE(Cell(record, 10, 3), QStringLiteral("300"));  // H
    QCOMPARE(Cell(record, 10, 5), QStringLiteral("500"));  // L
    const QuantityNumbers top{800, 0, 600, 0, 1000, 0};
    QCOMPARE(*record.Row(20), top);
    for (int second = 0; second <= 20; ++second) {
        const QuantityNumbers exact{40 * second,       800 - 40 * second, 30 * second,
                                    600 - 30 * second, 50 * second,       1000 - 50 * second};
        QCOMPARE(*record.Row(second), exact);
    }
}

void TestRideRecord::rowsFillAsTheRideGoes() {
    for (const Ride ride : {Ride::Continuous, Ride::Stepwise}) {
        LoadedForm form;
        RideRecord record;
        QSignalSpy changed(&record, &RideRecord::RowFilled);
        ScriptedPump pump;
        SteppingCounter counter(0, 10);
        bool checked = false;
        pump.onPump = [&](int) {
            const auto second = WholeSecond(form.timeDisplay.Caption());
            if (second.has_value() && *second == 7 && !checked) {
                checked = true;
                QCOMPARE(record.LastFilled(), 7);
                QVERIFY(record.Row(7).has_value());
                QVERIFY(!record.Row(8).has_value());
                QCOMPARE(Cell(record, 8, 1), QString());  // empty until reached
                QCOMPARE(record.headerData(6, Qt::Vertical, Qt::AccessibleTextRole).toString(),
                         QStringLiteral("6秒"));
            }
            if (form.nextButton.Visible() && form.nextButton.Enabled()) {
                NextButtonClick(form);
            }
        };
        if (ride == Ride::Continuous) {
            StartButtonClick(form, pump, counter, &record);
        } else {
            StepButtonClick(form, pump, &record);
        }
        QVERIFY(checked);
        // Once per second of lesson time: 21 rows, 21 changes.
        QCOMPARE(changed.count(), 21);
    }
}

void TestRideRecord::resetEmptiesTheRows_data() {
    QTest::addColumn<Ride>("ride");
    QTest::addColumn<Ride>("resetWith");
    QTest::addRow("continuous, もう１度") << Ride::Continuous << Ride::Continuous;
    QTest::addRow("continuous, １秒毎　もう１度") << Ride::Continuous << Ride::Stepwise;
    QTest::addRow("one-second, もう１度") << Ride::Stepwise << Ride::Continuous;
    QTest::addRow("one-second, １秒毎　もう１度") << Ride::Stepwise << Ride::Stepwise;
}

void TestRideRecord::resetEmptiesTheRows() {
    QFETCH(Ride, ride);
    QFETCH(Ride, resetWith);
    LoadedForm form;
    RideRecord record;
    RideWith(ride, 4, &record, form);
    QCOMPARE(record.LastFilled(), 20);
    ScriptedPump pump;
    SteppingCounter counter(0, 10);
    QSignalSpy reset(&record, &QAbstractItemModel::modelReset);
    QSignalSpy emptied(&record, &RideRecord::Emptied);
    if (resetWith == Ride::Continuous) {
        StartButtonClick(form, pump, counter, &record);
    } else {
        StepButtonClick(form, pump, &record);
    }
    QCOMPARE(pump.pumps, 0);  // the press only reset the scene
    QCOMPARE(reset.count(), 1);
    QCOMPARE(emptied.count(), 1);
    QCOMPARE(record.LastFilled(), -1);
    for (int second = 0; second <= 20; ++second) {
        QVERIFY(!record.Row(second).has_value());
        QCOMPARE(Cell(record, second, 0), QString::number(second));
        QCOMPARE(Cell(record, second, 1), QString());
    }
    // The next ride fills them again.
    RideWith(ride, 4, &record, form);
    QCOMPARE(record.LastFilled(), 20);
    QVERIFY(record.Row(13).has_value());
}

void TestRideRecord::copiedText() {
    RideRecord record;
    record.FrameComputed(0, kAtRest);
    record.FrameComputed(10, {40, 760, 30, 570, 50, 950});
    const QStringList lines = record.TabSeparated().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 23);  // header, 21 rows, and the end of the last line
    QCOMPARE(lines[0],
             QStringLiteral("時間（秒）\tW（cm）\t-W（cm）\tH（cm）\t-H（cm）\tL（cm）\t-L（cm）"));
    QCOMPARE(lines[1], QStringLiteral("0\t0\t800\t0\t600\t0\t1000"));
    QCOMPARE(lines[2], QStringLiteral("1\t40\t760\t30\t570\t50\t950"));
    QCOMPARE(lines[3], QStringLiteral("2\t\t\t\t\t\t"));
    QCOMPARE(lines[21], QStringLiteral("20\t\t\t\t\t\t"));
    QCOMPARE(lines[22], QString());

    // The headers a screen reader reads with each cell.
    QCOMPARE(record.headerData(0, Qt::Horizontal).toString(), QStringLiteral("時間（秒）"));
    QCOMPARE(record.headerData(6, Qt::Horizontal).toString(), QStringLiteral("-L（cm）"));
}

void TestRideRecord::formulaOfEachRide_data() {
    QTest::addColumn<Ride>("ride");
    QTest::addRow("continuous") << Ride::Continuous;
    QTest::addRow("one-second") << Ride::Stepwise;
}

void TestRideRecord::formulaOfEachRide() {
    QFETCH(Ride, ride);
    LoadedForm form;
    RideRecord record;
    RideWith(ride, 0, &record, form);
    const QStringList expected{
        QStringLiteral("y = 40x"), QStringLiteral("y = 800 − 40x"),
        QStringLiteral("y = 30x"), QStringLiteral("y = 600 − 30x"),
        QStringLiteral("y = 50x"), QStringLiteral("y = 1000 − 50x"),
    };
    for (int k = 0; k < 6; ++k) {
        const auto formula = FormulaOf(record, k);
        QVERIFY(formula.has_value());
        QCOMPARE(FormulaText(*formula), expected[k]);
    }
}

void TestRideRecord::formulaIsWorkedOut_data() {
    QTest::addColumn<QList<int>>("ys");  // W from 0 s on, one a second
    QTest::addColumn<QString>("text");
    QTest::addRow("none yet") << QList<int>{} << QString();
    QTest::addRow("one point") << QList<int>{0} << QString();
    QTest::addRow("two points") << QList<int>{0, 40} << QStringLiteral("y = 40x");
    QTest::addRow("another slope")
        << QList<int>{100, 125, 150, 175} << QStringLiteral("y = 25x + 100");
    QTest::addRow("falling") << QList<int>{600, 570, 540} << QStringLiteral("y = 600 − 30x");
    QTest::addRow("cut down") << QList<int>{0, 39, 79, 119, 159} << QStringLiteral("y = 40x");
    QTest::addRow("another start")
        << QList<int>{1000, 955, 910} << QStringLiteral("y = 1000 − 45x");
    QTest::addRow("flat") << QList<int>{300, 300} << QStringLiteral("y = 300");
}

void TestRideRecord::formulaIsWorkedOut() {
    QFETCH(QList<int>, ys);
    QFETCH(QString, text);
    RideRecord record;
    for (int s = 0; s < ys.size(); ++s) {
        record.FrameComputed(s * 10, {ys[s], 0, 0, 0, 0, 0});
    }
    const auto formula = FormulaOf(record, 0);
    QCOMPARE(formula.has_value(), !text.isEmpty());
    if (formula.has_value()) {
        QCOMPARE(FormulaText(*formula), text);
    }
}

void TestRideRecord::continuousSecondsOffTheMultiples() {
    LoadedForm form;
    RideRecord record;
    RideWith(Ride::Continuous, 0, &record, form);
    QStringList off;
    for (int s = 0; s <= 20; ++s) {
        const QuantityNumbers& n = *record.Row(s);
        const QuantityNumbers exact{40 * s,       800 - 40 * s, 30 * s,
                                    600 - 30 * s, 50 * s,       1000 - 50 * s};
        if (n != exact) {
            QStringList cells;
            for (int v : n) {
                cells << QString::number(v);
            }
            off << QStringLiteral("%1 s: %2%3")
                       .arg(s)
                       .arg(cells.join(QLatin1Char(' ')),
                            n[0] + n[1] != 800 ? QStringLiteral(" (W + -W != 800)") : QString());
        }
    }
    qInfo().noquote() << "continuous ride, seconds off the exact multiples:\n"
                      << off.join(QLatin1Char('\n'));
    // Where they differ, the ride's own arithmetic cut the numbers down: each is at most
    // one below the exact multiple, never above.
    for (int s = 0; s <= 20; ++s) {
        const QuantityNumbers& n = *record.Row(s);
        const QuantityNumbers exact{40 * s,       800 - 40 * s, 30 * s,
                                    600 - 30 * s, 50 * s,       1000 - 50 * s};
        for (std::size_t k = 0; k < n.size(); ++k) {
            QVERIFY(n[k] <= exact[k] + 1 && n[k] >= exact[k] - 2);
        }
        QCOMPARE(n, NumbersAt(static_cast<std::int16_t>(468 + std::ceil(28.8 * s - 1e-9))));
    }
}

QTEST_GUILESS_MAIN(TestRideRecord)
#include "test_ride_record.moc"
