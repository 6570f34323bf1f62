// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "window_description.h"

#include <QColor>

#include <cstdint>

// A colour of the window description (stored as &H00BBGGRR&) as the view paints it.
inline QColor DesignColour(std::int64_t bgr) {
    const window_description::Rgb rgb = window_description::StoredColour(bgr);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
