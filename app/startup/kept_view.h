// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// How the teacher last showed the lesson, kept from one start to the next.
struct KeptView {
    std::optional<double> zoom;  // the window's zoom (out of full screen); nothing: not kept
    bool fullScreen = false;
    QString screen;  // the name of the screen it was on; empty: not kept
};

// What the last lesson kept. A settings file that is missing, unreadable or not understood,
// and any value in it that makes no sense, leaves the defaults: never a failure. Only the
// program's own keys are read, from the file's first 64 KiB; a path that is no regular
// file (a device, a FIFO, a socket, a folder) is not opened, and says so in one line.
KeptView ReadKeptView();

// Keeps `view` for the next start, and nothing else: the file holds the program's keys
// alone. A file that cannot be written costs only that: one line on standard error. A
// symbolic link to a regular file is written through; a path that leads to anything but
// a regular file is left as it is.
void WriteKeptView(const KeptView& view);

// How the lesson is shown at start: what the command line asks wins over what was kept,
// for this start only. --scale asks for a window at that zoom; --fullscreen for full
// screen, out of which the window comes back at the zoom kept (or --scale's).
struct ViewAtStart {
    double zoom = 1.0;  // before fitting to the screen
    bool fullScreen = false;
    QString screen;  // empty: the primary screen
};
ViewAtStart ChooseViewAtStart(std::optional<double> askedZoom, bool askedFullScreen,
                              const KeptView& kept);

// What is kept at the end: what was kept before, with what the teacher chose with the keys
// in its place (a zoom out of full screen, full screen or not; nothing: not chosen), and
// the screen the lesson is on. What the command line asked is not kept; a zoom neither
// kept nor chosen is kept as 1.
KeptView ViewToKeep(const KeptView& kept, std::optional<double> keysZoom,
                    std::optional<bool> keysFullScreen, const QString& screen);
