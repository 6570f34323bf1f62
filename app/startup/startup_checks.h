// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// What stops the lesson from starting, said in one line that names what is missing and
// what to do, and status 2, instead of the window system's abort with a core dump and
// its advice to reinstall. The no-display case is caught before this (display_check).

// Call just before the QApplication is made: while it starts the window system, Qt's
// messages are held back, and when it gives up, one line of ours ends the program.
// `display` is the X display named on the command line (-display), else DISPLAY's;
// `platform` the Qt platform asked for (-platform, else QT_QPA_PLATFORM), or empty.
void WatchWindowSystemStart(const std::string& display, const std::string& platform);

// Call once the QApplication is made, before WindowSystemStarted: a platform that started
// without a screen (linuxfb without a framebuffer) is a failure, said in one line; false
// then, and the program ends with status 2.
bool WindowSystemHasScreen();

// One line when QT_SCALE_FACTOR is a number that is no size (0, negative): Qt would take
// it and crash in its painting. Empty when it is unset, a size, or no number (Qt ignores
// that). Needs no application object.
std::string BadScaleFactor();

// Call once the QApplication is made: the messages held back are passed on as they
// would have been, and messages go their usual way again.
void WindowSystemStarted();

// The line for a window system that could not be started, from what Qt said while
// trying (its messages, in order) and the display variables.
std::string WindowSystemFailure(const std::vector<std::string>& qtSaid, const char* display,
                                const char* waylandDisplay);

// With no face for Japanese text every caption would show as empty boxes. Says so on
// standard error and in a message window (closed at once on a platform nobody sees),
// and returns false; true when a Japanese face is installed.
bool JapaneseFaceInstalled();

extern const char* const kNoJapaneseFace;
