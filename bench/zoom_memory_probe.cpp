// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts the lesson program as main.cpp does at zoom 1, and once its first frame is on the
// X server makes `--changes N` zoom steps (default 20: up to three times and back, twice
// over for 20), each painted before the next. Back at 1 it prints the resident memory as
// it stands ("rss_kb=") and the peak ("peak_rss_kb="). With --changes 0 it gives the same
// figures for a fresh start.
#include "first_frame.h"
#include "image_transfer.h"
#include "large_blocks.h"
#include "lesson_program.h"
#include "start_ratio.h"
#include "x_screen_size.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

namespace {

// Steps up five times (1 to 3) and down five times, over and over.
void Step(LessonProgram& program, int done, int changes) {
    if (done == changes) {
        // Settled at 1: what the first frame and the zooms left behind.
        QTimer::singleShot(500, [&program] {
            std::printf("zoom=%g\nrss_kb=%lld\npeak_rss_kb=%lld\nrenewed=%d\n",
                        program.zoom.ShownZoom(), static_cast<long long>(ResidentKilobytes()),
                        static_cast<long long>(PeakResidentKilobytes()),
                        program.zoom.NativeWindowsRenewed());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return;
    }
    if ((done / 5) % 2 == 0) {
        program.zoom.ZoomIn();
    } else {
        program.zoom.ZoomOut();
    }
    // Long enough for the new size's first paint and its hand-over to the X server.
    QTimer::singleShot(300, [&program, done, changes] { Step(program, done + 1, changes); });
}

}  // namespace

int main(int argc, char* argv[]) {
    GiveLargeBlocksBack();
    // As the program chooses on the screen it starts on: one that shows x3 takes shared memory.
    const std::optional<QSize> screen = XScreenSize(std::string(), std::string());
    ChooseImageTransfer(screen ? LargestRatioOn(*screen) : StartRatio(1.0));
    QApplication app(argc, argv);
    PrepareApplication();
    LessonProgram program;
    const QStringList arguments = QCoreApplication::arguments();
    const int at = static_cast<int>(arguments.indexOf(QStringLiteral("--changes")));
    const int changes = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 20;
    new FirstFrameWatch(program.window, [&program, changes] {
        QTimer::singleShot(300, [&program, changes] { Step(program, 0, changes); });
    });
    program.window.show();
    return QApplication::exec();
}
