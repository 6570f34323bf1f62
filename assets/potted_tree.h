// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QPainter;

// A round-crowned tree in a pot, the crown and the pot filling the given pixel boxes.
void DrawPottedTree(QPainter& painter, const QRect& crown, const QRect& pot);
