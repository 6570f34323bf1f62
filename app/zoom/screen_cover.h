// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

#include <optional>

// A full-screen window must be exactly the screen: a compositor ends a client whose
// full-screen window is a pixel larger than the screen (a protocol error), and on X11 the
// extra pixel lies off the screen. Qt rounds a window's size to the window system's pixels
// (size x ratio) and back (size / ratio); at most ratios no whole size gives the screen's
// both ways, so the ratio is chosen for it.
struct ScreenCover {
    double ratio;  // window-system pixels per pixel of the window
    QSize size;    // the window's size in its own pixels
};

// The largest ratio not above `largest` at which a window of a whole size, no smaller
// than `lesson`, rounds to exactly `screen` (window-system pixels) and back; nothing when
// the lesson does not fit the screen at a ratio that small.
std::optional<ScreenCover> CoverScreenAt(double largest, QSize screen, QSize lesson);
