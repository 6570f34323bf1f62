// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>

// Where things stand in the background picture, in pixels. The quantity lines of the ride are
// laid over these places, so they must not move.
namespace background_layout {

constexpr int kWidth = 852;
constexpr int kHeight = 365;

// Each floor's first row is its surface: the pot and the band's landings stand on it.
constexpr int kLowerFloorTop = 297;
constexpr int kUpperFloorLeft = 750;
constexpr int kUpperFloorTop = 107;

// Corners of the triangle, on the middle of its outline.
constexpr QPoint kFoot(331, 297);
constexpr QPoint kRightAngle(748, 297);
constexpr QPoint kHead(748, 107);

// The escalator band: first and last pixel rows of its outline on each landing, and its
// outermost columns.
constexpr int kLowerLandingTop = 241;
constexpr int kLowerLandingBottom = 297;
constexpr int kUpperLandingTop = 49;
constexpr int kUpperLandingBottom = 106;
constexpr int kBandLeft = 220;
constexpr int kBandRight = 844;

// Arrow tips (pixels).
constexpr QPoint kBeltArrowFrom(327, 273);
constexpr QPoint kBeltArrowTo(735, 84);
constexpr int kBaseArrowY = 312;
constexpr int kBaseArrowLeft = 332;
constexpr int kBaseArrowRight = 749;
constexpr int kSideArrowX = 775;
constexpr int kSideArrowTop = 105;
constexpr int kSideArrowBottom = 295;

// Ink boxes of the dimension labels, first and last pixel inclusive.
constexpr QRect kBeltMetres(QPoint(505, 173), QPoint(550, 187));
constexpr QRect kBeltCentimetres(QPoint(508, 196), QPoint(612, 214));
constexpr QRect kBaseMetres(QPoint(534, 304), QPoint(566, 318));
constexpr QRect kBaseCentimetres(QPoint(511, 324), QPoint(601, 342));
constexpr QRect kSideMetres(QPoint(762, 193), QPoint(794, 207));
constexpr QRect kSideCentimetres(QPoint(740, 213), QPoint(830, 231));

// The potted tree at the far left.
constexpr QRect kCrown(QPoint(35, 166), QPoint(81, 217));
constexpr QRect kPot(QPoint(41, 262), QPoint(73, 296));

}  // namespace background_layout
