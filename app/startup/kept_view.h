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

// What the last lesson kept, over what a school presets: each of the program's keys from
// the user's settings file, else from the first system file that has it (SettingsFiles()).
// A file that is missing, unreadable or not understood, and any value that makes no sense,
// leaves the defaults (or the next file's value): never a failure. A path that is no
// regular file (a device, a FIFO, a socket, a folder) is not opened, nor a file over
// 64 KiB read; each says so in one line.
KeptView ReadKeptView();

// Keeps `view` for the next start in the user's settings file, unless a settings file says
// `keep=false` in its [view] section (a shared or kiosk account): then nothing is written.
// A value the same as the school's preset is left out of the user's file. A file that
// cannot be written costs only that: one line on standard error. A symbolic link to a
// regular file is written through; a path that leads to anything but a regular file is
// left as it is; a file that was too large or not understood is made afresh.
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
