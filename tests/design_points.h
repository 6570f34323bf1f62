// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "twips.h"
#include "window_description.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

// Where the tests click and look, worked out from the window as designed: a control's
// twips placed on the window's pixels, as the window places them.

// The design of a named control (index for the Check array).
inline const ControlDesign& DesignOf(const char* name, std::int16_t index = -1) {
    for (const ControlDesign& d : window_description::Controls()) {
        if (std::strcmp(d.name, name) == 0 && d.index == index) {
            return d;
        }
    }
    throw std::logic_error(std::string("no control named ") + name);
}

// A point in twips on the window's pixels, at the nearest whole pixel.
inline QPoint PixelPoint(double x, double y) {
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}

inline QRect DesignRect(const char* name, std::int16_t index = -1) {
    const ControlDesign& d = DesignOf(name, index);
    return PixelRect(d.left, d.top, d.width, d.height);
}

inline QPoint DesignCentre(const char* name, std::int16_t index = -1) {
    return DesignRect(name, index).center();
}

// A check box takes a click on its mark and caption only; the mark stands at its left,
// a quarter of the box's height in.
inline QPoint CheckMarkOf(const char* name, std::int16_t index = -1) {
    const QRect r = DesignRect(name, index);
    return QPoint(r.left() + r.height() / 4, r.center().y());
}

// A point of "次"'s yellow face away from its caption: shown only during a stepwise ride.
inline QPoint NextButtonFace() {
    const QRect r = DesignRect(window_description::kNextButtonName);
    return r.bottomLeft() + QPoint(8, -8);
}

// The middle of a line as designed: at rest each line is its short stroke by the boxes.
inline QPoint RestStrokeMiddle(const char* line) {
    const ControlDesign& d = DesignOf(line);
    return PixelPoint((d.x1 + d.x2) / 2, d.y1);
}

// The top-left pixel of the figure at rest.
inline QPoint FigureRestCorner() {
    const ControlDesign& d = DesignOf(window_description::kFigureName);
    return PixelPoint(d.left, d.top);
}
