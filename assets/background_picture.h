// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The escalator scene behind the lesson window, 852 x 365 pixels, drawn with `ratio`
// device pixels a pixel (an image of 852 x 365 times the ratio, rounded, that carries the
// ratio as its own).
QImage DrawBackgroundPicture(double ratio = 1.0);
