// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "display_check.h"

// Where the desktop is not X11 or Wayland, the window system has no display to name:
// when it cannot start, Qt says why itself.
std::string MissingDisplay(int, char*[]) {
    return {};
}
