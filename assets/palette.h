// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// The colours of both pictures, in one place.
namespace palette {

inline const QColor kSky(255, 255, 255);
inline const QColor kGround(239, 227, 175);
inline const QColor kTriangle(254, 174, 201);
inline const QColor kTriangleOutline(0, 0, 0);
inline const QColor kBand(195, 195, 195);
inline const QColor kBandOutline(68, 74, 172);
inline const QColor kArrow(20, 157, 211);
inline const QColor kLabel(0, 0, 0);
inline const QColor kLabelHalo(255, 255, 255);
inline const QColor kCrown(76, 163, 64);
inline const QColor kCrownShade(46, 120, 46);
inline const QColor kCrownLight(126, 196, 98);
inline const QColor kTrunk(128, 84, 48);
inline const QColor kPot(0, 139, 139);
inline const QColor kPotRim(0, 112, 116);

inline const QColor kFigureBackground(255, 255, 255);
inline const QColor kSkin(240, 229, 183);
inline const QColor kHairAndBody(0, 0, 0);
inline const QColor kFigureStrip(64, 74, 187);
inline const QColor kFigureBand(196, 193, 186);

}  // namespace palette
