// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPainterPath>

#include <vector>

// The escalator scene behind the lesson window, 852 x 365 pixels, drawn with `ratio`
// device pixels a pixel (an image of 852 x 365 times the ratio, rounded, that carries the
// ratio as its own).
//
// Its texts come as outlines made beforehand, in the picture's own pixels, the same at
// every ratio: making them needs the fonts, which only the GUI thread may touch, while
// the drawing may run on any thread.
struct BackgroundTexts {
    std::vector<QPainterPath> labels;  // each label's letters, fitted to its place
};
BackgroundTexts OutlineBackgroundTexts();  // on the GUI thread
//
// In `bands` bands of rows at once, each on a thread of its own: at three times the size
// a few milliseconds where whole it takes over ten, and a zoomed start's first frame waits
// for it. The shapes are the same; the smoothing of a few edge pixels may come out a level
// or two apart, as each band's painter rounds its own coordinates.
QImage DrawBackgroundPicture(const BackgroundTexts& texts, double ratio = 1.0, int bands = 1);
