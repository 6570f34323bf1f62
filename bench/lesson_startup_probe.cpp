// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts the lesson program exactly as main.cpp does and reports its first frame.
#include "first_frame.h"
#include "image_transfer.h"
#include "lesson_program.h"
#include "start_ratio.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ChooseImageTransfer(StartRatio(1.0));  // as at a start where the screen shows no more
    QApplication app(argc, argv);
    PrepareApplication();
    LessonProgram program;
    ReportStartup(program.window);
    program.window.show();
    return QApplication::exec();
}
