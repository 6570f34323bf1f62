// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts the minimal window as minimal_window_main.cpp does and reports its first frame.
#include "first_frame.h"
#include "minimal_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareMinimalApplication();
    MinimalWindow window;
    ReportStartup(window);
    window.show();
    return QApplication::exec();
}
