// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "display_check.h"

#include <cstdlib>
#include <cstring>

namespace {

// Qt takes its own options with one dash or two.
bool IsQtOption(const char* argument, const char* name) {
    if (argument[0] == '-' && argument[1] == '-') {
        ++argument;
    }
    return std::strcmp(argument, name) == 0;
}

bool SetAndNotEmpty(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplay(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (IsQtOption(argv[i], "-platform") || IsQtOption(argv[i], "-display")) {
            return {};  // the platform or display was chosen by hand: let it speak for itself
        }
    }
    if (SetAndNotEmpty("QT_QPA_PLATFORM")) {
        const std::string platform(std::getenv("QT_QPA_PLATFORM"));
        if (platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0) {
            return {};  // a platform that needs no display, such as offscreen
        }
    }
    if (SetAndNotEmpty("DISPLAY") || SetAndNotEmpty("WAYLAND_DISPLAY")) {
        return {};
    }
    return "escalator: no display to show the lesson window on: neither DISPLAY (X11) nor "
           "WAYLAND_DISPLAY (Wayland) is set";
}
