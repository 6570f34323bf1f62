#include "display_check.h"

#include <cstdlib>
#include <cstring>

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplay(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return {};  // the platform was chosen by hand: let it speak for itself
        }
    }
    if (Set("QT_QPA_PLATFORM")) {
        const std::string platform(std::getenv("QT_QPA_PLATFORM"));
        if (platform.rfind("xcb", 0) != 0 && platform.rfind("wayland", 0) != 0) {
            return {};  // a platform that needs no display, such as offscreen
        }
    }
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) {
        return {};
    }
    return "escalator: no display to show the lesson window on: neither DISPLAY (X11) nor "
           "WAYLAND_DISPLAY (Wayland) is set";
}
