// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "fake_platform.h"
#include "paced_wait.h"
#include "window_model.h"

#include <QtTest>

class TestPacedWait : public QObject {
    Q_OBJECT
  private slots:
    void pause_data();
    void pause();
    void restsBetweenPumps_data();
    void restsBetweenPumps();
    void pauseEndsWhenTheProgramEnds();
    void waitForNextPumpsBeforeLooking();
    void waitForNextLastsUntilPressed();
    void twoPressesInOnePumpReleaseOneStep();
};

void TestPacedWait::pause_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("step");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("pumps");
    QTest::addColumn<quint32>("lastReading");  // the reading that ended the pause
    QTest::addRow("one step of 16 ms ends it") << 1000u << 16u << 10 << 1 << 1016u;
    QTest::addRow("steps of 1 ms") << 1000u << 1u << 10 << 10 << 1010u;
    QTest::addRow("steps of 3 ms") << 0u << 3u << 10 << 4 << 12u;
    QTest::addRow("wrap 5 ms before 2^32") << 0xFFFFFFFBu << 1u << 10 << 10 << 5u;
    QTest::addRow("wrap with 16 ms steps") << 0xFFFFFFFBu << 16u << 10 << 1 << 11u;
    QTest::addRow("one millisecond") << 7u << 1u << 1 << 1 << 8u;
    QTest::addRow("zero") << 7u << 1u << 0 << 0 << 7u;
    QTest::addRow("negative") << 7u << 1u << -5 << 0 << 7u;
}

void TestPacedWait::pause() {
    QFETCH(quint32, start);
    QFETCH(quint32, step);
    QFETCH(int, ms);
    QFETCH(int, pumps);
    QFETCH(quint32, lastReading);
    SteppingCounter counter(start, step);
    ScriptedPump pump;
    int readingsAtLastPump = 0;
    std::uint32_t readingAtLastPump = 0;
    pump.onPump = [&](int) {
        readingsAtLastPump = counter.readings;
        readingAtLastPump = counter.lastReading;
    };
    Pause(pump, counter, ms);
    QCOMPARE(pump.pumps, pumps);
    // One reading to start, then one before each pump: the pause ends with the pump made
    // after the reading that reached ms, and reads nothing after it.
    QCOMPARE(counter.readings, 1 + pumps);
    QCOMPARE(readingsAtLastPump, pumps > 0 ? counter.readings : 0);
    // Without a pump the start reading alone ended it.
    QCOMPARE(pumps > 0 ? readingAtLastPump : counter.lastReading, lastReading);
    QCOMPARE(pump.rests.size(), std::size_t(pumps > 0 ? pumps - 1 : 0));  // only between pumps
}

void TestPacedWait::restsBetweenPumps_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("step");
    QTest::addColumn<qint64>("untilPastUs");  // what the counter says is left of its reading
    QTest::addColumn<int>("ms");
    QTest::addColumn<QList<qint64>>("restsUs");  // each rest asked for, in microseconds
    // Before each pump after the first: what is left of the latest reading, plus the whole
    // milliseconds after it that cannot yet reach ms (ms - 1 - elapsed).
    QTest::addRow("1 ms steps to 10 ms")
        << 1000u << 1u << qint64{1000} << 10
        << QList<qint64>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000};
    QTest::addRow("3 ms steps to 10 ms")
        << 0u << 3u << qint64{1000} << 10 << QList<qint64>{7000, 4000, 1000};
    QTest::addRow("a quarter of the reading left")
        << 0u << 1u << qint64{250} << 4 << QList<qint64>{2250, 1250, 250};
    QTest::addRow("counter already past: read again at once")
        << 0u << 1u << qint64{0} << 4 << QList<qint64>{0, 0, 0};
    QTest::addRow("one step short of the end")
        << 0u << 7u << qint64{1000} << 10 << QList<qint64>{3000};
    QTest::addRow("the first step reaches the end")
        << 0u << 16u << qint64{1000} << 10 << QList<qint64>{};
    QTest::addRow("wrap 2 ms before 2^32")
        << 0xFFFFFFFEu << 1u << qint64{1000} << 3 << QList<qint64>{2000, 1000};
}

void TestPacedWait::restsBetweenPumps() {
    QFETCH(quint32, start);
    QFETCH(quint32, step);
    QFETCH(qint64, untilPastUs);
    QFETCH(int, ms);
    QFETCH(QList<qint64>, restsUs);
    SteppingCounter counter(start, step);
    counter.untilPast = std::chrono::microseconds(untilPastUs);
    ScriptedPump pump;
    Pause(pump, counter, ms);
    QList<qint64> restsNs;
    for (std::chrono::nanoseconds rest : pump.rests) {
        restsNs << rest.count();
    }
    QList<qint64> expectedNs;
    for (qint64 us : restsUs) {
        expectedNs << us * 1000;
    }
    QCOMPARE(restsNs, expectedNs);
}

void TestPacedWait::pauseEndsWhenTheProgramEnds() {
    SteppingCounter counter(0, 1);
    ScriptedPump pump;
    pump.onPump = [&](int n) { pump.ended = n == 3; };
    Pause(pump, counter, 10);
    QCOMPARE(pump.pumps, 3);
}

void TestPacedWait::waitForNextPumpsBeforeLooking() {
    WindowModel form;
    ScriptedPump pump;
    form.NextPressed = 1;  // already set when the wait begins
    WaitForNext(form, pump);
    QCOMPARE(pump.pumps, 1);
    QCOMPARE(form.NextPressed, std::int16_t{0});
}

void TestPacedWait::waitForNextLastsUntilPressed() {
    WindowModel form;
    ScriptedPump pump;
    pump.onPump = [&](int n) {
        if (n == 40) {
            NextButtonClick(form);
        }
    };
    WaitForNext(form, pump);
    QCOMPARE(pump.pumps, 40);
    QCOMPARE(pump.rests.size(), std::size_t{39});
    for (std::chrono::nanoseconds rest : pump.rests) {
        QCOMPARE(rest, std::chrono::nanoseconds(std::chrono::milliseconds(100)));
    }
    QCOMPARE(form.NextPressed, std::int16_t{0});
}

void TestPacedWait::twoPressesInOnePumpReleaseOneStep() {
    WindowModel form;
    ScriptedPump pump;
    pump.onPump = [&](int n) {
        if (n == 2) {
            NextButtonClick(form);
            NextButtonClick(form);
        }
        if (n == 9) {
            NextButtonClick(form);
        }
    };
    WaitForNext(form, pump);
    QCOMPARE(pump.pumps, 2);
    WaitForNext(form, pump);  // the second press of pump 2 does not carry over
    QCOMPARE(pump.pumps, 9);
}

QTEST_GUILESS_MAIN(TestPacedWait)
#include "test_paced_wait.moc"
