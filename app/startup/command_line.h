// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

#include <string>

#include <optional>

// What the command line asks of the program before it opens any window.
struct CommandLineRequest {
    bool showWindow = true;  // false: end at once with exitStatus
    int exitStatus = 0;
    std::optional<double> zoom;  // --scale Z; nothing when not given or not a zoom
    bool fullScreen = false;     // --fullscreen
};

// Reads the program's own options from `arguments` (the program's name first):
// --help and --version print to standard output and end with status 0; an option it does
// not know, or an argument, prints one line and the usage to standard error and ends
// with status 2. A --scale that is not a zoom (0, negative, not a number) prints one line
// to standard error and is left out, as if not given. Qt's own options (-platform, -display, -style
// ...) are accepted and left in place for QApplication, which takes them afterwards. Needs no
// application object and no display.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The same for main()'s arguments, as the system passed them.
CommandLineRequest ReadCommandLine(int argc, char* argv[]);

// The display named by Qt's own -display (or --display) option, or empty when none is.
std::string QtDisplayOption(int argc, char* argv[]);

// The platform named by Qt's own -platform (or --platform) option, else QT_QPA_PLATFORM's,
// or empty when neither names one.
std::string QtPlatformOption(int argc, char* argv[]);
