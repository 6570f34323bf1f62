// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The name the desktop entry's Icon key looks for in the hicolor theme.
inline constexpr char kAppIconName[] = "org.example.escalator";

// The program's icon, size x size pixels: the rider on the escalator above the pink
// triangle, on a rounded tile with transparent corners.
QImage DrawAppIcon(int size);
