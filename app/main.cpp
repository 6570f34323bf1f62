#include "command_line.h"
#include "display_check.h"
#include "image_transfer.h"
#include "lesson_program.h"
#include "signal_end.h"
#include "startup_checks.h"
#include "window_system_choice.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // --help and --version answer without a display; Qt's own options are left for Qt.
    const CommandLineRequest request = ReadCommandLine(argc, argv);
    if (!request.showWindow) {
        return request.exitStatus;
    }
    const std::string missing = MissingDisplay(argc, argv);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 2;
    }
    ChooseWindowSystem();
    PreferImagesOverTheConnection();
    WatchWindowSystemStart(DisplayOption(argc, argv));
    QApplication app(argc, argv);
    WindowSystemStarted();
    // The installed desktop entry (packaging/), so a desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.escalator"));
    PrepareApplication();
    if (!JapaneseFaceInstalled()) {
        return 2;
    }
    LessonProgram program;
    // Closing the window ends the lesson as "終了" does, on the same way out.
    const SignalEnd ending([&program] { program.window.close(); });
    program.window.show();
    return QApplication::exec();
}
