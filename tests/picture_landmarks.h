// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Places of the two lesson pictures whose colours the ride's lines and the figure's path
// depend on, in each picture's own pixels: checked in the pictures themselves and on the
// screen at any zoom.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace picture_landmarks {

const QColor kWhite(255, 255, 255);
const QColor kBeige(239, 227, 175);
const QColor kPink(254, 174, 201);
const QColor kBlack(0, 0, 0);
const QColor kBandGrey(195, 195, 195);
const QColor kBandNavy(68, 74, 172);
const QColor kArrowBlue(20, 157, 211);
const QColor kCrownGreen(76, 163, 64);
const QColor kPotTeal(0, 139, 139);
const QColor kSkin(240, 229, 183);
const QColor kStripNavy(64, 74, 187);
const QColor kStripGrey(196, 193, 186);

enum class Picture { Background, Figure };

struct Landmark {
    QString name;
    Picture picture;
    QPoint pixel;
    QColor colour;
};

inline std::vector<Landmark> Colours() {
    std::vector<Landmark> landmarks = {
        {"sky top left", Picture::Background, QPoint(10, 10), kWhite},
        {"sky over the incline", Picture::Background, QPoint(400, 150), kWhite},
        {"lower floor", Picture::Background, QPoint(200, 340), kBeige},
        {"lower floor under the base", Picture::Background, QPoint(650, 355), kBeige},
        {"upper floor", Picture::Background, QPoint(815, 150), kBeige},
        {"upper floor low", Picture::Background, QPoint(840, 300), kBeige},
        {"triangle inside", Picture::Background, QPoint(650, 250), kPink},
        {"triangle near right angle", Picture::Background, QPoint(720, 280), kPink},
        {"base outline near foot", Picture::Background, QPoint(350, 297), kBlack},
        {"base outline near right angle", Picture::Background, QPoint(735, 297), kBlack},
        {"side outline near right angle", Picture::Background, QPoint(748, 285), kBlack},
        {"side outline near head", Picture::Background, QPoint(748, 125), kBlack},
        {"band on lower landing", Picture::Background, QPoint(280, 269), kBandGrey},
        {"band on incline", Picture::Background, QPoint(450, 200), kBandGrey},
        {"band on upper landing", Picture::Background, QPoint(790, 78), kBandGrey},
        {"sky above lower landing", Picture::Background, QPoint(280, 238), kWhite},
        {"sky above upper landing", Picture::Background, QPoint(790, 46), kWhite},
        {"belt arrow low", Picture::Background, QPoint(400, 239), kArrowBlue},
        {"belt arrow high", Picture::Background, QPoint(650, 123), kArrowBlue},
        {"base arrow left", Picture::Background, QPoint(400, 312), kArrowBlue},
        {"base arrow right", Picture::Background, QPoint(700, 312), kArrowBlue},
        {"side arrow high", Picture::Background, QPoint(775, 150), kArrowBlue},
        {"side arrow low", Picture::Background, QPoint(775, 270), kArrowBlue},
        {"tree crown", Picture::Background, QPoint(62, 200), kCrownGreen},
        {"tree pot", Picture::Background, QPoint(57, 285), kPotTeal},
    };
    for (const int y : {241, 242, 243, 295, 296, 297}) {
        landmarks.push_back({QStringLiteral("lower landing outline y %1").arg(y),
                             Picture::Background, QPoint(280, y), kBandNavy});
    }
    for (const int y : {49, 50, 51, 104, 105, 106}) {
        landmarks.push_back({QStringLiteral("upper landing outline y %1").arg(y),
                             Picture::Background, QPoint(790, y), kBandNavy});
    }
    const Landmark more[] = {
        {"figure background top right", Picture::Figure, QPoint(35, 3), kWhite},
        {"figure background left", Picture::Figure, QPoint(2, 40), kWhite},
        {"figure strip right", Picture::Figure, QPoint(30, 55), kStripNavy},
        {"figure strip middle", Picture::Figure, QPoint(20, 60), kStripNavy},
        {"figure band corner", Picture::Figure, QPoint(36, 61), kStripGrey},
        {"figure face", Picture::Figure, QPoint(22, 16), kSkin},
        {"figure fist", Picture::Figure, QPoint(6, 6), kSkin},
        {"figure hair", Picture::Figure, QPoint(22, 10), kBlack},
        {"figure body", Picture::Figure, QPoint(22, 36), kBlack},
    };
    landmarks.insert(landmarks.end(), std::begin(more), std::end(more));
    return landmarks;
}

// The dimension labels: black text inside each box (both edges inclusive).
struct LabelBox {
    const char* name;
    QRect box;
};
inline const LabelBox kLabels[] = {
    {"10m", QRect(QPoint(505, 173), QPoint(550, 187))},
    {"(1000cm)", QRect(QPoint(508, 196), QPoint(612, 214))},
    {"8m", QRect(QPoint(534, 304), QPoint(566, 318))},
    {"(800cm)", QRect(QPoint(511, 324), QPoint(601, 342))},
    {"6m", QRect(QPoint(762, 193), QPoint(794, 207))},
    {"(600cm)", QRect(QPoint(740, 213), QPoint(830, 231))},
};

}  // namespace picture_landmarks
