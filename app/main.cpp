// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "command_line.h"
#include "display_check.h"
#include "image_transfer.h"
#include "kept_view.h"
#include "lesson_program.h"
#include "pictures_at.h"
#include "signal_end.h"
#include "start_ratio.h"
#include "startup_checks.h"
#include "window_system_choice.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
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
    // How repaints reach the window system is chosen before the application is made, so
    // it follows the zoom the command line asks for alone; the kept view is read below,
    // where the screen it names can be looked for among the screens Qt found.
    ChooseImageTransfer(StartRatio(request.zoom.value_or(1.0)));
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
    // The zoom, full screen and screen the teacher last left, unless the command line
    // asks otherwise; a kept screen that is gone gives the primary one.
    const KeptView kept = ReadKeptView();
    const ViewAtStart view = ChooseViewAtStart(request.zoom, request.fullScreen, kept);
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (!view.screen.isEmpty() && candidate->name() == view.screen) {
            screen = candidate;
        }
    }
    // The pictures are decoded, or for a zoomed start drawn, while the window and its
    // widgets are made, at the zoom fitted to the screen: the one the window paints at.
    if (!view.fullScreen) {
        const QScreen* shown = screen != nullptr ? screen : QGuiApplication::primaryScreen();
        PreparePicturesAt(FittedStartRatio(*shown, view.zoom));
    }
    LessonProgram program;
    program.zoom.Start(screen, view.zoom, view.fullScreen);
    program.keep = [&program, &kept] {
        WriteKeptView(ViewToKeep(kept, program.zoom.ZoomChosen(), program.zoom.FullScreenChosen(),
                                 program.zoom.ScreenName()));
    };
    // Closing the window ends the lesson as "終了" does, on the same way out.
    const SignalEnd ending([&program] { program.window.close(); });
    program.zoom.Show();
    return QApplication::exec();
}
