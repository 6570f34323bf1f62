#pragma once

// The device pixels a pixel the lesson is shown at when it starts, as far as is known
// before the window system is: its zoom times Qt's scale factor from the environment
// (QT_SCALE_FACTOR). A screen's own ratio is known only once connected, and left out.
double StartRatio(double zoom);

struct ViewAtStart;

// The same for the view the lesson starts in, asked on the command line or kept. Full
// screen fits the lesson to the whole screen, whose size is known only once connected: it
// is taken as on 1920 x 1080, the usual projector's (x2.25).
double StartRatio(const ViewAtStart& view);
inline constexpr double kFullScreenZoomAssumed = 2.25;
