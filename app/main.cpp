#include "command_line.h"
#include "display_check.h"
#include "image_transfer.h"
#include "lesson_program.h"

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
    PreferImagesOverTheConnection();
    QApplication app(argc, argv);
    // The installed desktop entry (packaging/), so a desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.escalator"));
    PrepareApplication();
    LessonProgram program;
    program.window.show();
    return QApplication::exec();
}
