// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "start_ratio.h"

#include "screen_zoom.h"

double StartRatio(double zoom) {
    return zoom * EnvironmentScaleFactor();
}
