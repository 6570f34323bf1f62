// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "control.h"
#include "frame_drawing.h"
#include "ride_arithmetic.h"
#include "window_model.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

using Line = QList<double>;   // X1 Y1 X2 Y2
using Place = QList<double>;  // Left Top

const QStringList kCaptions = {"W", "-W", "H", "-H", "L", "-L"};

QuantityNumbers ContinuousNumbers(std::int32_t P) {
    switch (P) {
        case 4680:
            return {0, 800, 0, 600, 0, 1000};
        case 7560:
            return {399, 400, 299, 300, 499, 500};
        default:
            return {800, 0, 600, 0, 1000, 0};
    }
}

// The worked values are given to two decimals.
bool Near(double actual, double expected) {
    return std::fabs(actual - expected) < 0.006;
}

bool NearAll(const QList<double>& actual, const QList<double>& expected) {
    for (int i = 0; i < actual.size(); ++i) {
        if (!Near(actual[i], expected[i])) {
            return false;
        }
    }
    return actual.size() == expected.size();
}

Line LineOf(const Control& c) {
    return {c.X1(), c.Y1(), c.X2(), c.Y2()};
}
Place PlaceOf(const Control& c) {
    return {c.Left(), c.Top()};
}

const Line kLine1Rest{2040, 4800, 2880, 4800};
const Line kLine2Rest{2040, 5040, 2880, 5040};
const Line kLine3Rest{2040, 5280, 2880, 5280};
const Line kLine2End{2040, 5040, 3240, 5040};
const Line kVerticalReference{4900, 5000, 4900, 1300};
const Line kTopReference{4900, 1550, 12000, 1550};

class WriteLog final : public ControlObserver {
  public:
    void ControlChanged(const Control& control, Property property) override {
        static const char* names[] = {"Left",  "Top",     "Width",  "Height",  "X1",
                                      "Y1",    "X2",      "Y2",     "Caption", "Text",
                                      "Value", "Enabled", "Visible"};
        writes << control.Name() + '.' + names[static_cast<int>(property)];
    }
    QStringList writes;
};

}  // namespace

class TestFrameDrawing : public QObject {
    Q_OBJECT
  private slots:
    void figureOnThePath_data();
    void figureOnThePath();
    void workedFrames_data();
    void workedFrames();
    void endTestBoundary_data();
    void endTestBoundary();
    void onlyTheFigureMovesWithNothingChecked();
    void valueOtherThanOneCountsUnchecked();
    void numbersOffLeaveTheBoxes();
    void bothOfAPairInTheLastFrame();
    void writesInTheirOrder_data();
    void writesInTheirOrder();
    void referenceLineFollowsTheSelection();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestFrameDrawing::figureOnThePath_data() {
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("top");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("level");
    QTest::addRow("first frame") << 4680 << 2663 << 5162.30 << 4332.83;
    QTest::addRow("middle") << 7560 << 1349 << 8171.90 << 2959.71;
    QTest::addRow("last frame") << 10450 << 29 << 11191.95 << 1580.31;
    QTest::addRow("first step") << 4968 << 2532 << 5463.26 << 4195.94;
    QTest::addRow("last step") << 10440 << 34 << 11181.5 << 1585.53;
}

void TestFrameDrawing::figureOnThePath() {
    QFETCH(int, P);
    QFETCH(int, top);
    QFETCH(double, x);
    QFETCH(double, level);
    const RideGeometry g = GeometryAt(P);
    QCOMPARE(g.top, top);
    QVERIFY2(Near(static_cast<float>(g.figureX), x), qPrintable(QString::number(g.figureX)));
    QVERIFY(Near(static_cast<float>(g.figureLevel), level));
    QVERIFY(Near(g.beltLevel - g.figureLevel, 50));
}

void TestFrameDrawing::workedFrames_data() {
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("over");
    QTest::addColumn<Line>(
        "line");  // riddenLine for a ridden quantity, remainingLine for a remaining one
    QTest::addColumn<Place>("box");  // riddenBox or remainingBox
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Line>("line3");

    const auto row = [](int P, int k, bool over, Line line, Place box, QString shown, Line line3) {
        QTest::addRow("P %d %s", P, qPrintable(kCaptions[k]))
            << P << k << over << line << box << shown << line3;
    };
    row(4680, 0, false, {4940, 4332.83, 5162.30, 4332.83}, {4837.40, 4332.83}, "0",
        kVerticalReference);
    row(4680, 1, false, {5162.30, 4332.83, 11192, 4332.83}, {7963.40, 4332.83}, "800", kLine3Rest);
    row(4680, 2, false, {5162.30, 4420, 5162.30, 4332.83}, {5162.30, 4282.67}, "0", kLine3Rest);
    row(4680, 3, false, {5162.30, 1550, 5162.30, 4332.83}, {5162.30, 2847.67}, "600",
        kTopReference);
    row(4680, 4, false, {4980, 4430, 5162.30, 4382.83}, {4857.40, 4312.67}, "0", kLine3Rest);
    row(4680, 5, false, {5162.30, 4382.83, 11192, 1600}, {7963.40, 2897.67}, "1000", kLine3Rest);

    row(7560, 0, false, {4940, 2959.71, 8171.90, 2959.71}, {6342.20, 2959.71}, "399",
        kVerticalReference);
    row(7560, 1, false, {8171.90, 2959.71, 11192, 2959.71}, {9468.20, 2959.71}, "400", kLine3Rest);
    row(7560, 2, false, {8171.90, 4420, 8171.90, 2959.71}, {8171.90, 3596.10}, "299", kLine3Rest);
    row(7560, 3, false, {8171.90, 1550, 8171.90, 2959.71}, {8171.90, 2161.10}, "300",
        kTopReference);
    row(7560, 4, false, {4980, 4430, 8171.90, 3009.71}, {6362.20, 3626.10}, "499", kLine3Rest);
    row(7560, 5, false, {8171.90, 3009.71, 11192, 1600}, {9468.20, 2211.10}, "500", kLine3Rest);

    row(10450, 0, false, {4940, 1580.31, 11191.95, 1580.31}, {7852.23, 1580.31}, "800",
        kVerticalReference);
    row(10450, 1, true, kLine2End, {4080, 4920}, "0", kLine3Rest);
    row(10450, 2, false, {11191.95, 4420, 11191.95, 1580.31}, {11191.95, 2906.40}, "600",
        kLine3Rest);
    row(10450, 3, false, {11191.95, 1550, 11191.95, 1580.31}, {11191.95, 1471.40}, "0",
        kTopReference);
    row(10450, 4, false, {4980, 4430, 11191.95, 1630.31}, {7872.23, 2936.40}, "1000", kLine3Rest);
    row(10450, 5, true, kLine2End, {4080, 4920}, "0", kLine3Rest);
}

void TestFrameDrawing::workedFrames() {
    QFETCH(int, P);
    QFETCH(int, quantity);
    QFETCH(bool, over);
    QFETCH(Line, line);
    QFETCH(Place, box);
    QFETCH(QString, shown);
    QFETCH(Line, line3);

    WindowModel form;
    form.QuantityBox(static_cast<std::int16_t>(quantity)).SetValue(1);
    form.numbersSwitch.SetValue(1);
    QCOMPARE(DrawFrame(form, P, ContinuousNumbers(P)), over);

    QCOMPARE(form.figure.Left(), static_cast<float>(P));
    QCOMPARE(form.figure.Top(), static_cast<float>(GeometryAt(P).top));
    const bool ridden = quantity % 2 == 0;
    const Control& drawn = ridden ? form.riddenLine : form.remainingLine;
    const Control& numberBox = ridden ? form.riddenBox : form.remainingBox;
    QVERIFY2(NearAll(LineOf(drawn), line), qPrintable(QString("line %1 %2 %3 %4")
                                                          .arg(drawn.X1())
                                                          .arg(drawn.Y1())
                                                          .arg(drawn.X2())
                                                          .arg(drawn.Y2())));
    QVERIFY2(NearAll(PlaceOf(numberBox), box),
             qPrintable(QString("box %1 %2").arg(numberBox.Left()).arg(numberBox.Top())));
    QCOMPARE(numberBox.Text(), shown);
    QVERIFY(NearAll(LineOf(form.referenceLine), line3));
    // The other pair's controls stay in the rest pose.
    QVERIFY(NearAll(LineOf(ridden ? form.remainingLine : form.riddenLine),
                    ridden ? kLine2Rest : kLine1Rest));
}

void TestFrameDrawing::endTestBoundary_data() {
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("over");
    for (int P : {10448, 10449, 10450}) {
        for (int k : {1, 5}) {
            for (bool numbers : {true, false}) {
                QTest::addRow("P %d %s numbers %s", P, qPrintable(kCaptions[k]),
                              numbers ? "on" : "off")
                    << P << k << numbers << (P >= 10449);
            }
        }
    }
}

void TestFrameDrawing::endTestBoundary() {
    QFETCH(int, P);
    QFETCH(int, quantity);
    QFETCH(bool, numbers);
    QFETCH(bool, over);
    WindowModel form;
    form.QuantityBox(static_cast<std::int16_t>(quantity)).SetValue(1);
    form.numbersSwitch.SetValue(numbers ? 1 : 0);
    QCOMPARE(DrawFrame(form, P, {1, 2, 3, 4, 5, 6}), over);
    if (over) {
        QCOMPARE(LineOf(form.remainingLine), kLine2End);
        QCOMPARE(form.remainingBox.Text(), numbers ? QStringLiteral("0") : QStringLiteral("数２"));
        QCOMPARE(PlaceOf(form.remainingBox), (Place{4080, 4920}));  // keeps its place
    } else {
        QCOMPARE(form.remainingLine.X2(), 11192.0f);
        QCOMPARE(form.remainingBox.Text(), numbers ? QString::number(quantity + 1) : "数２");
    }
}

void TestFrameDrawing::onlyTheFigureMovesWithNothingChecked() {
    WindowModel form;
    form.numbersSwitch.SetValue(1);
    QVERIFY(!DrawFrame(form, 7560, ContinuousNumbers(7560)));
    QCOMPARE(PlaceOf(form.figure), (Place{7560, 1349}));
    QCOMPARE(LineOf(form.riddenLine), kLine1Rest);
    QCOMPARE(LineOf(form.remainingLine), kLine2Rest);
    QCOMPARE(LineOf(form.referenceLine), kLine3Rest);
    QCOMPARE(PlaceOf(form.riddenBox), (Place{3120, 4920}));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("数１"));
    QCOMPARE(form.remainingBox.Text(), QStringLiteral("数２"));
}

void TestFrameDrawing::valueOtherThanOneCountsUnchecked() {
    WindowModel form;
    form.QuantityBox(5).SetValue(2);  // a value no toggle gives, as a grey box would hold
    form.numbersSwitch.SetValue(1);
    QVERIFY(!DrawFrame(form, 10450, ContinuousNumbers(10450)));
    QCOMPARE(LineOf(form.remainingLine), kLine2Rest);
    QCOMPARE(form.remainingBox.Text(), QStringLiteral("数２"));
}

void TestFrameDrawing::numbersOffLeaveTheBoxes() {
    WindowModel form;
    form.QuantityBox(0).SetValue(1);
    form.numbersSwitch.SetValue(1);
    DrawFrame(form, 4680, ContinuousNumbers(4680));
    form.numbersSwitch.SetValue(0);
    DrawFrame(form, 7560, ContinuousNumbers(7560));
    QVERIFY(NearAll(LineOf(form.riddenLine), {4940, 2959.71, 8171.90, 2959.71}));
    QVERIFY(NearAll(PlaceOf(form.riddenBox), {4837.40, 4332.83}));  // where the first frame left it
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("0"));
}

void TestFrameDrawing::bothOfAPairInTheLastFrame() {
    WindowModel form;
    form.QuantityBox(0).SetValue(1);
    form.QuantityBox(1).SetValue(1);
    form.numbersSwitch.SetValue(1);
    QVERIFY(DrawFrame(form, 10450, ContinuousNumbers(10450)));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("800"));
    QVERIFY(NearAll(LineOf(form.riddenLine), {4940, 1580.31, 11191.95, 1580.31}));
    QCOMPARE(LineOf(form.remainingLine), kLine2End);
    QCOMPARE(form.remainingBox.Text(), QStringLiteral("0"));
}

void TestFrameDrawing::writesInTheirOrder_data() {
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("P");
    QTest::addColumn<QStringList>("writes");
    // Only changes are reported, so each row starts from a scene where every write of its
    // block changes something.
    const QStringList figure = {"hito.Left", "hito.Top"};
    QTest::addRow("W") << 0 << 7560
                       << figure + QStringList{"Line1.X1",  "Line1.Y1",   "Line1.X2",  "Line1.Y2",
                                               "Line3.X1",  "Line3.Y1",   "Line3.X2",  "Line3.Y2",
                                               "Text1.Top", "Text1.Left", "Text1.Text"};
    QTest::addRow("H") << 2 << 7560
                       << figure + QStringList{"Line1.X1",   "Line1.Y1",  "Line1.X2",  "Line1.Y2",
                                               "Text1.Left", "Text1.Top", "Text1.Text"};
    QTest::addRow("L") << 4 << 7560
                       << figure + QStringList{"Line1.X1",  "Line1.Y1",   "Line1.X2",  "Line1.Y2",
                                               "Text1.Top", "Text1.Left", "Text1.Text"};
    QTest::addRow("-L") << 5 << 7560
                        << figure + QStringList{"Line2.X1",  "Line2.Y1",   "Line2.X2",  "Line2.Y2",
                                                "Text2.Top", "Text2.Left", "Text2.Text"};
    QTest::addRow("-W at the top")
        << 1 << 10450 << figure + QStringList{"Line2.X1", "Line2.X1", "Line2.X2",
                                              "Line2.Y1", "Line2.Y2", "Text2.Text"};
}

void TestFrameDrawing::writesInTheirOrder() {
    QFETCH(int, quantity);
    QFETCH(int, P);
    QFETCH(QStringList, writes);
    WindowModel form;
    form.QuantityBox(static_cast<std::int16_t>(quantity)).SetValue(1);
    form.numbersSwitch.SetValue(1);
    if (P == 10450) {
        DrawFrame(form, 10440, {1, 2, 3, 4, 5, 6});  // the line just below the top
    }
    WriteLog log;
    form.SetObserver(&log);
    DrawFrame(form, P, ContinuousNumbers(P));
    form.SetObserver(nullptr);
    QCOMPARE(log.writes, writes);
}

void TestFrameDrawing::referenceLineFollowsTheSelection() {
    WindowModel form;
    form.QuantityBox(3).SetValue(1);
    DrawFrame(form, 5000, {});
    QCOMPARE(LineOf(form.referenceLine), kTopReference);
    form.QuantityBox(2).SetValue(1);  // the learner switches from -H to H: both end checked
    form.QuantityBox(3).SetValue(0);
    DrawFrame(form, 5010, {});
    QCOMPARE(LineOf(form.referenceLine), kTopReference);  // H leaves it where -H put it
    form.QuantityBox(0).SetValue(1);                      // W clears H
    form.QuantityBox(0).SetValue(1);
    QCOMPARE(form.QuantityBox(0).Value(), std::int16_t{1});
    DrawFrame(form, 5020, {});
    QCOMPARE(LineOf(form.referenceLine), kVerticalReference);
}

void TestFrameDrawing::roundHalfEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    QTest::addRow("0") << 0.0 << 0;
    QTest::addRow("0.49") << 0.49 << 0;
    QTest::addRow("0.5 to even 0") << 0.5 << 0;
    QTest::addRow("0.51") << 0.51 << 1;
    QTest::addRow("1.5 to even 2") << 1.5 << 2;
    QTest::addRow("2.5 to even 2") << 2.5 << 2;
    QTest::addRow("2.6") << 2.6 << 3;
    QTest::addRow("3.5 to even 4") << 3.5 << 4;
    QTest::addRow("-0.4") << -0.4 << 0;
    QTest::addRow("-0.5 to even 0") << -0.5 << 0;
    QTest::addRow("-1.5 to even -2") << -1.5 << -2;
    QTest::addRow("-2.5 to even -2") << -2.5 << -2;
    QTest::addRow("-2.6") << -2.6 << -3;
    // The one-second ride's places: ten times a counter grown by repeated addition.
    QTest::addRow("4967.999999999") << 4967.999999999 << 4968;
    QTest::addRow("4968.000000001") << 4968.000000001 << 4968;
    QTest::addRow("10444.5 to even 10444") << 10444.5 << 10444;
    QTest::addRow("10445.5 to even 10446") << 10445.5 << 10446;
}

// The ride's own rounding: the nearest integer, halfway to the even one (as the lesson's
// arithmetic rounds), never away from zero.
void TestFrameDrawing::roundHalfEven() {
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEven(x), rounded);
}

QTEST_GUILESS_MAIN(TestFrameDrawing)
#include "test_frame_drawing.moc"
