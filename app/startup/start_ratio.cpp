// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "start_ratio.h"

#include "kept_view.h"

#include "screen_zoom.h"
#include "twips.h"
#include "window_description.h"
#include "zoom_steps.h"

#include <QScreen>

namespace {

// The lesson window's client area at zoom 1, in pixels.
QSize LessonAtOne() {
    const ControlDesign& design = window_description::Form();
    return PixelRect(design.left, design.top, design.width, design.height).size();
}

}  // namespace

double StartRatio(double zoom) {
    return zoom * EnvironmentScaleFactor();
}

double FittedStartRatio(const QScreen& screen, double zoom) {
    // No zoom is set yet: the screen's ratio is its own, and the window has no frame yet.
    const double fitted = FittingZoom(zoom, QSizeF(LessonAtOne()) * WindowSystemRatio(screen),
                                      WindowSystemAvailableGeometry(screen).size());
    return screen.devicePixelRatio() * fitted;
}

double LargestRatioOn(QSize screen) {
    return FittingZoom(kLargestZoom, QSizeF(LessonAtOne()), screen);
}

double StartRatio(const ViewAtStart& view) {
    return StartRatio(view.fullScreen ? kFullScreenZoomAssumed : view.zoom);
}
