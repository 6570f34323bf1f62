// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The floor under the ride's CPU figure: the minimal window, paced by the same pump,
// counter and Pause(10) as the ride, repaints a figure-sized square 578 times. Prints
// the same lines as ride_probe.
#include "first_frame.h"
#include "minimal_window.h"
#include "paced_wait.h"
#include "process_clock.h"
#include "qt_event_pump.h"
#include "tick_counter.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

void Ride(MinimalWindow& window) {
    QtEventPump pump;
    MonotonicTickCounter counter;
    const std::int64_t wall0 = SteadyMicroseconds();
    const std::int64_t cpu0 = ProcessCpuMicroseconds();
    for (std::int32_t frame = 0; frame < 578; ++frame) {
        // The size of the figure, a pixel further on at every frame.
        window.update(QRect(300 + frame % 400, 100, 38, 64));
        Pause(pump, counter, 10);
    }
    const std::int64_t cpu1 = ProcessCpuMicroseconds();
    const std::int64_t wall1 = SteadyMicroseconds();
    std::printf("ride_wall_us=%lld\nride_cpu_us=%lld\n", static_cast<long long>(wall1 - wall0),
                static_cast<long long>(cpu1 - cpu0));
    std::fflush(stdout);
    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareMinimalApplication();
    MinimalWindow window;
    new FirstFrameWatch(window,
                        [&window] { QTimer::singleShot(200, [&window] { Ride(window); }); });
    window.show();
    return QApplication::exec();
}
