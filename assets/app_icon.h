// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>

// The name the desktop entry's Icon key looks for in the hicolor theme.
inline constexpr char kAppIconName[] = "org.example.escalator";

// The program's icon, size x size pixels: the rider on the escalator above the pink
// triangle, on a rounded tile with transparent corners.
QImage DrawAppIcon(int size);

// The icon is laid out on a square of this many units.
inline constexpr double kAppIconUnits = 64.0;

// The same icon on `painter`, in the square's units, for any device.
void PaintAppIcon(QPainter& painter);

// The same icon as a scalable picture (SVG), 64 units square (app_icon_svg.cpp, with Qt SVG).
QByteArray DrawAppIconSvg();
