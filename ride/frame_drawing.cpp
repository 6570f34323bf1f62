// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "frame_drawing.h"

#include "ride_arithmetic.h"
#include "window_model.h"

#include <QString>

namespace {

// Fixed ends of the lines on the triangle of the picture, in twips.
constexpr float kLeftEdge = 4940;
constexpr float kRightEdge = 11192;
constexpr float kGroundLevel = 4420;
constexpr float kTopLevel = 1550;
constexpr float kBeltStartX = 4980;
constexpr float kBeltStartY = 4430;
constexpr float kBeltEndY = 1600;
constexpr float kReferenceX = 4900;
constexpr float kReferenceBottom = 5000;
constexpr float kReferenceTop = 1300;
constexpr float kTopReferenceEnd = 12000;
// The end test fires once the remaining line starts right of this: the figure is at the
// top (from ride position 10449 on; the continuous ride's last frame is 10450).
constexpr float kEndThreshold = 11190;
// Where the remaining line goes when the ride is over: on the row it rests on, from where
// it starts at rest, but longer than its rest stroke.
constexpr float kEndPlaceX1 = 2040;
constexpr float kEndPlaceX2 = 3240;
constexpr float kEndPlaceY = 5040;

// The figure climbs 63 twips for every 138 it moves right; at Left 0 its Top would be 4800.
constexpr std::int32_t kClimbTwips = -63;
constexpr std::int32_t kAcrossTwips = 138;
constexpr double kTopAtLeftZero = 4800;
// Where the lines meet the figure: across, 260 twips right of its Left; down, 1550 twips
// below its Top (the belt 1600); both stretched by 1.045 from the figure's places onto the
// picture's triangle.
constexpr std::int32_t kFigureOffset = 260;
constexpr double kPictureStretch = 1.045;
constexpr double kFigureLevelBelowTop = 1550;
constexpr double kBeltLevelBelowTop = 1600;

// A box sits at its line's midpoint less a quarter of its size, from the values the
// controls hold right now (this frame's end points).
float BoxPlace(float a1, float a2, float size) {
    return static_cast<float>(
        ((static_cast<double>(a2) + static_cast<double>(a1)) - static_cast<double>(size) / 2) / 2);
}

bool Checked(const Control& box) {
    return box.Value() == 1;
}

// The end test of the remaining-distance lines, on the value remainingLine.X1 reads back.
bool EndTest(WindowModel& form) {
    if (!(form.remainingLine.X1() > kEndThreshold)) {
        return false;
    }
    form.remainingLine.SetX1(kEndPlaceX1);
    form.remainingLine.SetX2(kEndPlaceX2);
    form.remainingLine.SetY1(kEndPlaceY);
    form.remainingLine.SetY2(kEndPlaceY);
    if (Checked(form.numbersSwitch)) {
        form.remainingBox.SetText(QStringLiteral("0"));
    }
    return true;
}

void SetLine(Control& line, float x1, float y1, float x2, float y2) {
    line.SetX1(x1);
    line.SetY1(y1);
    line.SetX2(x2);
    line.SetY2(y2);
}

}  // namespace

RideGeometry GeometryAt(std::int32_t P) {
    const std::int32_t product = P * kClimbTwips;  // 32-bit product
    const std::int32_t top =
        RoundHalfEven(static_cast<double>(product) / kAcrossTwips + kTopAtLeftZero);
    const std::int32_t sum = P + kFigureOffset;
    return RideGeometry{top, static_cast<double>(sum) * kPictureStretch,
                        static_cast<double>(top) * kPictureStretch + kFigureLevelBelowTop,
                        static_cast<double>(top) * kPictureStretch + kBeltLevelBelowTop};
}

bool DrawFrame(WindowModel& form, std::int32_t P, const QuantityNumbers& N) {
    const RideGeometry g = GeometryAt(P);
    // Each double converted once to single precision, as a control position holds it.
    const float X = static_cast<float>(g.figureX);
    const float Y = static_cast<float>(g.figureLevel);
    const float B = static_cast<float>(g.beltLevel);
    const auto text = [&N](int k) { return QString::number(N[static_cast<std::size_t>(k)]); };

    form.figure.SetLeft(static_cast<float>(P));
    form.figure.SetTop(static_cast<float>(g.top));

    if (Checked(form.QuantityBox(0))) {  // W
        SetLine(form.riddenLine, kLeftEdge, Y, X, Y);
        SetLine(form.referenceLine, kReferenceX, kReferenceBottom, kReferenceX, kReferenceTop);
        if (Checked(form.numbersSwitch)) {
            form.riddenBox.SetTop(Y);
            form.riddenBox.SetLeft(
                BoxPlace(form.riddenLine.X1(), form.riddenLine.X2(), form.riddenBox.Width()));
            form.riddenBox.SetText(text(0));
        }
    }
    if (Checked(form.QuantityBox(1))) {  // -W
        form.remainingLine.SetX1(X);
        if (EndTest(form)) {
            return true;
        }
        form.remainingLine.SetY1(Y);
        form.remainingLine.SetX2(kRightEdge);
        form.remainingLine.SetY2(Y);
        if (Checked(form.numbersSwitch)) {
            form.remainingBox.SetTop(Y);
            form.remainingBox.SetLeft(BoxPlace(form.remainingLine.X1(), form.remainingLine.X2(),
                                               form.remainingBox.Width()));
            form.remainingBox.SetText(text(1));
        }
    }
    if (Checked(form.QuantityBox(2))) {  // H
        SetLine(form.riddenLine, X, kGroundLevel, X, Y);
        if (Checked(form.numbersSwitch)) {
            form.riddenBox.SetLeft(X);
            form.riddenBox.SetTop(
                BoxPlace(form.riddenLine.Y1(), form.riddenLine.Y2(), form.riddenBox.Height()));
            form.riddenBox.SetText(text(2));
        }
    }
    if (Checked(form.QuantityBox(3))) {  // -H
        SetLine(form.remainingLine, X, kTopLevel, X, Y);
        SetLine(form.referenceLine, kReferenceX, kTopLevel, kTopReferenceEnd, kTopLevel);
        if (Checked(form.numbersSwitch)) {
            form.remainingBox.SetLeft(X);
            form.remainingBox.SetTop(BoxPlace(form.remainingLine.Y1(), form.remainingLine.Y2(),
                                              form.remainingBox.Height()));
            form.remainingBox.SetText(text(3));
        }
    }
    if (Checked(form.QuantityBox(4))) {  // L
        SetLine(form.riddenLine, kBeltStartX, kBeltStartY, X, B);
        if (Checked(form.numbersSwitch)) {
            form.riddenBox.SetTop(
                BoxPlace(form.riddenLine.Y1(), form.riddenLine.Y2(), form.riddenBox.Height()));
            form.riddenBox.SetLeft(
                BoxPlace(form.riddenLine.X1(), form.riddenLine.X2(), form.riddenBox.Width()));
            form.riddenBox.SetText(text(4));
        }
    }
    if (Checked(form.QuantityBox(5))) {  // -L
        form.remainingLine.SetX1(X);
        if (EndTest(form)) {
            return true;
        }
        form.remainingLine.SetY1(B);
        form.remainingLine.SetX2(kRightEdge);
        form.remainingLine.SetY2(kBeltEndY);
        if (Checked(form.numbersSwitch)) {
            form.remainingBox.SetTop(BoxPlace(form.remainingLine.Y1(), form.remainingLine.Y2(),
                                              form.remainingBox.Height()));
            form.remainingBox.SetLeft(BoxPlace(form.remainingLine.X1(), form.remainingLine.X2(),
                                               form.remainingBox.Width()));
            form.remainingBox.SetText(text(5));
        }
    }
    return false;
}
