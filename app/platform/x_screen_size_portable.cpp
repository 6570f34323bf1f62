// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "x_screen_size.h"

// Only Qt's X11 platform fixes anything at connection time that depends on the screen.
std::optional<QSize> XScreenSize(const std::string&, const std::string&) {
    return std::nullopt;
}
