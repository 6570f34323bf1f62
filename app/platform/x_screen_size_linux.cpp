// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "x_screen_size.h"

#include <QtGlobal>

#include <xcb/xcb.h>

namespace {

// Whether Qt will try X11 first: its -platform option, else QT_QPA_PLATFORM ("xcb",
// "xcb;wayland"), else its default on Linux, which is X11 where DISPLAY is set.
bool OpensThroughX11(const std::string& platform) {
    const std::string chosen =
        !platform.empty() ? platform : qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    return chosen.empty() || chosen.rfind("xcb", 0) == 0;
}

}  // namespace

std::optional<QSize> XScreenSize(const std::string& display, const std::string& platform) {
    if (!OpensThroughX11(platform) || (display.empty() && qEnvironmentVariableIsEmpty("DISPLAY"))) {
        return std::nullopt;
    }
    int screenNumber = 0;
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
    std::optional<QSize> size;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screen.rem > 0; ++i) {
            xcb_screen_next(&screen);
        }
        if (screen.rem > 0) {
            size = QSize(screen.data->width_in_pixels, screen.data->height_in_pixels);
        }
    }
    xcb_disconnect(connection);  // also frees a connection that failed
    return size;
}
