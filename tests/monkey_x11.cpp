// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// A seeded monkey on the real lesson window under X: random clicks and keys from thirty
// impatient learners, sent through the X server, with the program's invariants checked
// after every event. MONKEY_SEED repeats a run, MONKEY_SECONDS sets its length (30 s),
// MONKEY_VERBOSE=1 prints every action.

#include "image_transfer.h"
#include "lesson_program.h"
#include "monkey.h"
#include "start_ratio.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QApplication>
#include <QtTest>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

MonkeySettings FromEnvironment() {
    MonkeySettings settings;
    if (const char* seed = std::getenv("MONKEY_SEED"); seed != nullptr && *seed != '\0') {
        settings.seed = std::strtoull(seed, nullptr, 10);
    } else {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
        // Short enough to type back in.
        settings.seed = static_cast<std::uint64_t>(micros ^ getpid()) % 1000000000ULL;
    }
    if (const char* seconds = std::getenv("MONKEY_SECONDS"); seconds != nullptr) {
        settings.seconds = std::max(1, std::atoi(seconds));
    }
    const char* verbose = std::getenv("MONKEY_VERBOSE");
    settings.verbose = verbose != nullptr && *verbose != '\0' && *verbose != '0';
    return settings;
}

}  // namespace

int main(int argc, char* argv[]) {
    ChooseImageTransfer(StartRatio(1.0));  // as the program itself starts at zoom 1
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "monkey: needs a real X server (DISPLAY) and QT_QPA_PLATFORM=xcb\n");
        return 2;
    }
    const MonkeySettings settings = FromEnvironment();
    std::printf("monkey: seed %llu, %d s (MONKEY_SEED=%llu repeats the actions)\n",
                static_cast<unsigned long long>(settings.seed), settings.seconds,
                static_cast<unsigned long long>(settings.seed));
    std::fflush(stdout);

    PrepareApplication();
    LessonProgram program;
    if (const QString failure = ShowOnScreen(program); !failure.isEmpty()) {
        std::fprintf(stderr, "monkey: %s\n", qPrintable(failure));
        return 2;
    }
    XSession x;
    if (!x.Connected()) {
        std::fprintf(stderr, "monkey: cannot reach the X server\n");
        return 2;
    }
    Monkey monkey(program, x, program.window.winId(), settings);
    monkey.Start();
    // The real end path: "終了" makes exec() return 0, from rest or from inside a ride.
    return monkey.Finish(QApplication::exec());
}
