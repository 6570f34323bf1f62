#include "start_ratio.h"

#include "kept_view.h"

#include "screen_zoom.h"

double StartRatio(double zoom) {
    return zoom * EnvironmentScaleFactor();
}

double StartRatio(const ViewAtStart& view) {
    return StartRatio(view.fullScreen ? kFullScreenZoomAssumed : view.zoom);
}
