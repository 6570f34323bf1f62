// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

#include <optional>
#include <string>

// The size in device pixels of the X screen the lesson would open on, read over a short
// connection of its own before Qt makes its own: for what Qt fixes when it connects.
// `display` and `platform` are Qt's -display and -platform options (empty when not given).
// Nothing when the lesson will not open through X11 (another platform chosen), when no X
// server answers, or in the portable build; a Wayland desktop's X server is not woken.
std::optional<QSize> XScreenSize(const std::string& display, const std::string& platform);
