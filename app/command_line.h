#pragma once

#include <QStringList>

// What the command line asks of the program before it opens any window.
struct CommandLineRequest {
    bool showWindow = true;  // false: end at once with exitStatus
    int exitStatus = 0;
};

// Reads the program's own options from `arguments` (the program's name first):
// --help and --version print to standard output and end with status 0; an option it does
// not know, or an argument, prints one line and the usage to standard error and ends
// with status 2. Qt's own options (-platform, -display, -style ...) are accepted and left
// in place for QApplication, which takes them afterwards. Needs no application object
// and no display.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

// The same for main()'s arguments, as the system passed them.
CommandLineRequest ReadCommandLine(int argc, char* argv[]);
