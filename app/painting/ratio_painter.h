// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

class QPaintDevice;
class QPainter;

// The one difference between the Qt releases the program is built with that the painting
// must know of. Qt 6.4 (Debian 12) paints on a device whose device pixel ratio is below 1
// as on one at 1: the painter does not scale, and what a window or an image of ratio 0.75
// is given stands at its places at 1. From Qt 6.6 on (Debian 13's 6.8) the painter scales
// below 1 as above it. Asked of Qt's painter itself, once.
bool QtScalesPaintingBelowOne();

// Opens `painter` on `device` (an image, a pixmap) in its logical pixels at its device
// pixel ratio, below 1 too, whichever Qt runs.
void BeginAtRatio(QPainter& painter, QPaintDevice& device);
