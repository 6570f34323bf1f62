#include "frame_drawing.h"

#include "form1.h"
#include "ride_arithmetic.h"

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
constexpr float kEndThreshold = 11190;

// A box sits at its line's midpoint less a quarter of its size, from the values the
// controls hold right now (this frame's end points).
float BoxPlace(float a1, float a2, float size) {
    return static_cast<float>(
        ((static_cast<double>(a2) + static_cast<double>(a1)) - static_cast<double>(size) / 2) / 2);
}

bool Checked(const Control& box) {
    return box.Value() == 1;
}

// The end test of the remaining-distance lines, on the value Line2.X1 reads back.
bool EndTest(Form1& f) {
    if (!(f.Line2.X1() > kEndThreshold)) {
        return false;
    }
    f.Line2.SetX1(2040);
    f.Line2.SetX2(3240);
    f.Line2.SetY1(5040);
    f.Line2.SetY2(5040);
    if (Checked(f.Check1)) {
        f.Text2.SetText(QStringLiteral("0"));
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
    const std::int32_t product = P * (-63);  // 32-bit product
    const std::int32_t top = RoundHalfEven(static_cast<double>(product) / 138 + 4800);
    const std::int32_t sum = P + 260;
    return RideGeometry{top, static_cast<double>(sum) * 1.045,
                        static_cast<double>(top) * 1.045 + 1550,
                        static_cast<double>(top) * 1.045 + 1600};
}

bool DrawFrame(Form1& f, std::int32_t P, const QuantityNumbers& N) {
    const RideGeometry g = GeometryAt(P);
    // Each double converted once to single precision, as a control position holds it.
    const float X = static_cast<float>(g.figureX);
    const float Y = static_cast<float>(g.figureLevel);
    const float B = static_cast<float>(g.beltLevel);
    const auto text = [&N](int k) { return QString::number(N[static_cast<std::size_t>(k)]); };

    f.hito.SetLeft(static_cast<float>(P));
    f.hito.SetTop(static_cast<float>(g.top));

    if (Checked(f.Check(0))) {  // W
        SetLine(f.Line1, kLeftEdge, Y, X, Y);
        SetLine(f.Line3, kReferenceX, kReferenceBottom, kReferenceX, kReferenceTop);
        if (Checked(f.Check1)) {
            f.Text1.SetTop(Y);
            f.Text1.SetLeft(BoxPlace(f.Line1.X1(), f.Line1.X2(), f.Text1.Width()));
            f.Text1.SetText(text(0));
        }
    }
    if (Checked(f.Check(1))) {  // -W
        f.Line2.SetX1(X);
        if (EndTest(f)) {
            return true;
        }
        f.Line2.SetY1(Y);
        f.Line2.SetX2(kRightEdge);
        f.Line2.SetY2(Y);
        if (Checked(f.Check1)) {
            f.Text2.SetTop(Y);
            f.Text2.SetLeft(BoxPlace(f.Line2.X1(), f.Line2.X2(), f.Text2.Width()));
            f.Text2.SetText(text(1));
        }
    }
    if (Checked(f.Check(2))) {  // H
        SetLine(f.Line1, X, kGroundLevel, X, Y);
        if (Checked(f.Check1)) {
            f.Text1.SetLeft(X);
            f.Text1.SetTop(BoxPlace(f.Line1.Y1(), f.Line1.Y2(), f.Text1.Height()));
            f.Text1.SetText(text(2));
        }
    }
    if (Checked(f.Check(3))) {  // -H
        SetLine(f.Line2, X, kTopLevel, X, Y);
        SetLine(f.Line3, kReferenceX, kTopLevel, kTopReferenceEnd, kTopLevel);
        if (Checked(f.Check1)) {
            f.Text2.SetLeft(X);
            f.Text2.SetTop(BoxPlace(f.Line2.Y1(), f.Line2.Y2(), f.Text2.Height()));
            f.Text2.SetText(text(3));
        }
    }
    if (Checked(f.Check(4))) {  // L
        SetLine(f.Line1, kBeltStartX, kBeltStartY, X, B);
        if (Checked(f.Check1)) {
            f.Text1.SetTop(BoxPlace(f.Line1.Y1(), f.Line1.Y2(), f.Text1.Height()));
            f.Text1.SetLeft(BoxPlace(f.Line1.X1(), f.Line1.X2(), f.Text1.Width()));
            f.Text1.SetText(text(4));
        }
    }
    if (Checked(f.Check(5))) {  // -L
        f.Line2.SetX1(X);
        if (EndTest(f)) {
            return true;
        }
        f.Line2.SetY1(B);
        f.Line2.SetX2(kRightEdge);
        f.Line2.SetY2(kBeltEndY);
        if (Checked(f.Check1)) {
            f.Text2.SetTop(BoxPlace(f.Line2.Y1(), f.Line2.Y2(), f.Text2.Height()));
            f.Text2.SetLeft(BoxPlace(f.Line2.X1(), f.Line2.X2(), f.Text2.Width()));
            f.Text2.SetText(text(5));
        }
    }
    return false;
}
