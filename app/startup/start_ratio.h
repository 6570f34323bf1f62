// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// The device pixels a pixel the lesson is shown at when it starts, as far as is known
// before the window system is: its zoom times Qt's scale factor from the environment
// (QT_SCALE_FACTOR). A screen's own ratio is known only once connected, and left out.
double StartRatio(double zoom);
