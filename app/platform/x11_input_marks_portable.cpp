// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "x11_input_marks.h"

// Without X11 there are no server marks: the input gate tells presses posted within the
// program apart by its own markers, and takes every press of the window system.
X11InputMarks::X11InputMarks() = default;

X11InputMarks::~X11InputMarks() = default;

void X11InputMarks::Mark(const QObject*) {}

bool X11InputMarks::TakeStale(const QObject*, PressKind, std::uint32_t) {
    return false;
}

bool X11InputMarks::nativeEventFilter(const QByteArray&, void*, qintptr*) {
    return false;
}
