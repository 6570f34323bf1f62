#include "start_ratio.h"

#include "screen_zoom.h"

double StartRatio(double zoom) {
    return zoom * EnvironmentScaleFactor();
}
