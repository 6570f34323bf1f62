// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "command_line.h"
#include "display_check.h"
#include "image_transfer.h"
#include "kept_screen.h"
#include "kept_view.h"
#include "large_blocks.h"
#include "lesson_program.h"
#include "pictures_at.h"
#include "screen_zoom.h"
#include "signal_end.h"
#include "start_ratio.h"
#include "startup_checks.h"
#include "window_system_choice.h"
#include "x_screen_size.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[]) {
    GiveLargeBlocksBack();
    CatchEndingSignals();
    // --help and --version answer without a display; Qt's own options are left for Qt.
    const CommandLineRequest request = ReadCommandLine(argc, argv);
    if (!request.showWindow) {
        return request.exitStatus;
    }
    const std::string badScale = BadScaleFactor();
    if (!badScale.empty()) {
        std::fprintf(stderr, "%s\n", badScale.c_str());
        return 2;
    }
    const std::string missing = MissingDisplay(argc, argv);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 2;
    }
    ChooseWindowSystem();
    // The zoom, full screen and screen the teacher last left, unless the command line
    // asks otherwise; a kept screen that is gone gives the primary one.
    const KeptView kept = ReadKeptView();
    const ViewAtStart view = ChooseViewAtStart(request.zoom, request.fullScreen, kept);
    // How repaints reach the X server is fixed with Qt's connection, before any zoom the
    // teacher takes: chosen for the most the lesson can reach on the X screen (its full
    // screen), or where the screen cannot be asked first, for the view it starts in.
    const std::optional<QSize> xScreen =
        XScreenSize(QtDisplayOption(argc, argv), QtPlatformOption(argc, argv));
    ChooseImageTransfer(xScreen ? LargestRatioOn(*xScreen) : StartRatio(view));
    WatchWindowSystemStart(QtDisplayOption(argc, argv), QtPlatformOption(argc, argv));
    QApplication app(argc, argv);
    if (!WindowSystemHasScreen()) {
        return 2;
    }
    WindowSystemStarted();
    // The installed desktop entry (packaging/), so a desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.escalator"));
    PrepareApplication();
    if (!JapaneseFaceInstalled()) {
        return 2;
    }
    QScreen* screen = KeptScreen(view.screen);
    // Qt tried with a zoom before anything is drawn or set up at the screen's ratio (the
    // zoom's start finds the answer kept).
    QScreen& shown = screen != nullptr ? *screen : *QGuiApplication::primaryScreen();
    const bool zooms = ScreenZoomWorks(shown);
    // The pictures are decoded, or for a zoomed start drawn, while the window and its
    // widgets are made, at the zoom fitted to the screen: the one the window paints at
    // (at x1 when Qt's zoom does not work here).
    if (!view.fullScreen) {
        PreparePicturesAt(zooms ? FittedStartRatio(shown, view.zoom) : shown.devicePixelRatio());
    }
    LessonProgram program;
    program.zoom.Start(screen, view.zoom, view.fullScreen);
    program.keep = [&program, &kept] {
        WriteKeptView(ViewToKeep(kept, program.zoom.ZoomChosen(), program.zoom.FullScreenChosen(),
                                 KeptScreenName(program.window.screen() != nullptr
                                                    ? *program.window.screen()
                                                    : *QGuiApplication::primaryScreen())));
    };
    // Closing the window ends the lesson as "終了" does, on the same way out.
    const SignalEnd ending([&program] { program.window.close(); });
    program.zoom.Show();
    return QApplication::exec();
}
