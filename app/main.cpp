#include "lesson_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication();
    LessonProgram program;
    program.window.show();
    return QApplication::exec();
}
