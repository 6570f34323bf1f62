// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

// The device pixels a pixel the lesson is shown at when it starts, as far as is known
// before the window system is: its zoom times Qt's scale factor from the environment
// (QT_SCALE_FACTOR). A screen's own ratio is known only once connected, and left out.
double StartRatio(double zoom);

class QScreen;

// The device pixels a pixel the lesson's window will paint at on `screen`, shown out of
// full screen at `zoom` fitted to the screen's free area as the zoom fits it at the start:
// known before the window is made, so its pictures can be drawn while it is.
double FittedStartRatio(const QScreen& screen, double zoom);

struct ViewAtStart;

// The same for the view the lesson starts in, asked on the command line or kept. Full
// screen fits the lesson to the whole screen, whose size is known only once connected: it
// is taken as on 1920 x 1080, the usual projector's (x2.25).
double StartRatio(const ViewAtStart& view);

// The most device pixels a pixel the lesson can reach on a screen of `screen` device
// pixels: in full screen, which fits it to the whole screen (the zoom's steps stay within
// the screen's free area).
double LargestRatioOn(QSize screen);
inline constexpr double kFullScreenZoomAssumed = 2.25;
