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
// and any value in it that makes no sense, leaves the defaults: never a failure.
KeptView ReadKeptView();

// Keeps `view` for the next start. A file that cannot be written costs only that: one line
// on standard error.
void WriteKeptView(const KeptView& view);

// How the lesson is shown at start: what the command line asks wins over what was kept;
// either option given (--scale, --fullscreen) stands for both.
struct ViewAtStart {
    double zoom = 1.0;  // before fitting to the screen
    bool fullScreen = false;
    QString screen;  // empty: the primary screen
};
ViewAtStart ChooseViewAtStart(std::optional<double> askedZoom, bool askedFullScreen,
                              const KeptView& kept);
