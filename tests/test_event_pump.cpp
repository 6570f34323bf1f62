#include "paced_wait.h"
#include "qt_event_pump.h"
#include "tick_counter.h"

#include <QtTest>

#include <ctime>

// A pause on the real pump rests between its pumps, with the kernel's timer and with the
// portable one used where that cannot be made, instead of pumping without a break.
class TestEventPump : public QObject {
    Q_OBJECT
  private slots:
    void pauseRests_data();
    void pauseRests();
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

QTEST_MAIN(TestEventPump)
#include "test_event_pump.moc"
