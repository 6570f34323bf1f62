// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "paced_wait.h"
#include "qt_event_pump.h"
#include "tick_counter.h"

#include <QtTest>

#include <chrono>
#include <ctime>
#include <thread>

// A pause on the real pump rests between its pumps, with the kernel's timer and with the
// portable one used where that cannot be made, instead of pumping without a break.
class TestEventPump : public QObject {
    Q_OBJECT
  private slots:
    void pauseRests_data();
    void pauseRests();
    void realCounterRestsUntilItReadsOn();
};

namespace {

double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

void TestEventPump::pauseRests_data() {
    QTest::addColumn<QtEventPump::RestTimer>("timer");
    QTest::addRow("kernel timer") << QtEventPump::RestTimer::Kernel;
    QTest::addRow("no kernel timer") << QtEventPump::RestTimer::Portable;
}

void TestEventPump::pauseRests() {
    QFETCH(QtEventPump::RestTimer, timer);
    QtEventPump pump(timer);
    MonotonicTickCounter counter;
    int pumps = 0;
    pump.BeforeEachPump([&pumps] { ++pumps; });
    constexpr std::int32_t kMs = 200;
    const std::uint32_t start = counter.GetTickCount();
    const double processorBefore = ProcessorSeconds();
    Pause(pump, counter, kMs);
    const double busy = ProcessorSeconds() - processorBefore;
    const auto waited = static_cast<std::int32_t>(counter.GetTickCount() - start);
    qInfo("%d pumps and %.1f ms of processor in a pause of %d ms", pumps, busy * 1000, waited);
    QVERIFY(waited >= kMs);
    // About one pump a millisecond; without a rest it is hundreds of thousands, and the
    // processor busy the whole time.
    QVERIFY2(pumps <= 3 * kMs, qPrintable(QString::number(pumps)));
    QVERIFY2(busy < 0.5 * waited / 1000.0, qPrintable(QString::number(busy)));
}

// A wait rests until the counter reads on: up to the clock's next whole millisecond and
// no longer, for every frame's rest is this long.
void TestEventPump::realCounterRestsUntilItReadsOn() {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::nanoseconds;
    MonotonicTickCounter counter;
    const auto sinceClockStart = [] {
        return duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    };
    int looked = 0;
    for (int i = 0; i < 1000; ++i) {
        const nanoseconds before = sinceClockStart();
        const std::uint32_t reading = counter.GetTickCount();
        const nanoseconds rest = counter.UntilPast(reading);
        const nanoseconds after = sinceClockStart();
        const milliseconds millisecond = duration_cast<milliseconds>(before);
        if (duration_cast<milliseconds>(after) != millisecond) {
            continue;  // the clock's millisecond turned meanwhile: the rest may be 0
        }
        const nanoseconds next = millisecond + milliseconds(1);
        QVERIFY2(rest > nanoseconds(0) && rest <= next - before && rest >= next - after,
                 qPrintable(QStringLiteral("a rest of %1 ns, %2 to %3 ns before the next "
                                           "millisecond")
                                .arg(rest.count())
                                .arg((next - after).count())
                                .arg((next - before).count())));
        ++looked;
    }
    QVERIFY(looked > 0);
    // A reading gone by asks for no rest; after the rest asked for, the counter reads on.
    const std::uint32_t reading = counter.GetTickCount();
    QCOMPARE(counter.UntilPast(reading - 1).count(), 0);
    std::this_thread::sleep_for(counter.UntilPast(reading));
    QVERIFY(counter.GetTickCount() != reading);
}

QTEST_MAIN(TestEventPump)
#include "test_event_pump.moc"
