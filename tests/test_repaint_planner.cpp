// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "device_pixels.h"
#include "line_layer.h"
#include "line_reach.h"
#include "repaint_planner.h"
#include "twips.h"
#include "window_description.h"
#include "window_model.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

// The planner turns a frame's writes into the region the window repaints. Too little and
// the screen keeps pixels of where a control was; too much and every frame costs more.
class TestRepaintPlanner : public QObject {
    Q_OBJECT
  private slots:
    void movedFigure_data();
    void movedFigure();
    void straightLine_data();
    void straightLine();
    void slantingLine_data();
    void slantingLine();
    void label_data();
    void label();
    void windowedControls_data();
    void windowedControls();
};

using Write = void (*)(WindowModel&);

namespace {

constexpr QSize kFigurePixels(38, 64);
constexpr QSize kWindowPixels(851, 364);

// The places as the window finds them, with a figure picture of its real size and an
// autosized label eight pixels a character wide.
class GridPlaces final : public DrawnPlaces {
  public:
    explicit GridPlaces(double ratio) : ratio_(ratio) {}

    QRectF Covered(const Control& c) const override {
        switch (c.Kind()) {
            case ControlKind::Image:
                return QRectF(GridPoint(c.Left(), c.Top(), ratio_), QSizeF(kFigurePixels));
            case ControlKind::Line:
                return LineRepaintArea(DrawnEnds(c), ratio_);
            case ControlKind::Label:
                if (c.Design().autoSize) {
                    return QRectF(GridPoint(c.Left(), c.Top(), ratio_),
                                  QSizeF(8.0 * static_cast<double>(c.Caption().size()), 16));
                }
                return GridRect(c.Left(), c.Top(), c.Width(), c.Height(), ratio_);
            default:
                return QRectF();
        }
    }

    QLineF DrawnEnds(const Control& c) const override {
        if (c.Kind() != ControlKind::Line) {
            return QLineF();
        }
        return QLineF(GridPoint(c.X1(), c.Y1(), ratio_), GridPoint(c.X2(), c.Y2(), ratio_));
    }

    double Ratio() const override { return ratio_; }

  private:
    double ratio_;
};

// The model with the planner told of every write, as the window tells it; every control
// taken as painted at its design place.
struct Scene final : ControlObserver {
    explicit Scene(double ratio) : places(ratio), planner(places) {
        planner.RecordAll(form.Controls());
        form.SetObserver(this);
    }
    ~Scene() { form.SetObserver(nullptr); }
    void ControlChanged(const Control& control, Property property) override {
        planner.Written(control, property);
    }

    WindowModel form;
    GridPlaces places;
    RepaintPlanner planner;
};

void SetEnds(Control& line, const QLineF& twips) {
    line.SetX1(static_cast<float>(twips.x1()));
    line.SetY1(static_cast<float>(twips.y1()));
    line.SetX2(static_cast<float>(twips.x2()));
    line.SetY2(static_cast<float>(twips.y2()));
}

// The device pixels the line layer colours for a line with these ends on the grid, as the
// window paints it.
std::vector<QPoint> Inked(const QLineF& ends, double ratio) {
    QImage image((QSizeF(kWindowPixels) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter;
        BeginAtImageRatio(painter, image);
        LineLayer layer;
        layer.Paint(painter, QRegion(QRect(QPoint(0, 0), kWindowPixels)),
                    ends.translated(kToPixelCentres, kToPixelCentres), QColor(255, 0, 255),
                    kLinePixels);
    }
    std::vector<QPoint> inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                inked.emplace_back(x, y);
            }
        }
    }
    return inked;
}

// The first point of `points` that `region` leaves out, or "" when it has them all.
QString Missing(const QRegion& region, const std::vector<QPoint>& points) {
    for (const QPoint& p : points) {
        if (!region.contains(p)) {
            return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
        }
    }
    return QString();
}

// The device pixels a repaint of `region` (logical) covers: its rectangles' edges rounded
// to the nearest device pixel edge, as the painter and the flush to the screen take them.
QRegion OnDevice(const QRegion& region, double ratio) {
    return QTransform::fromScale(ratio, ratio).map(region);
}

// The pixels whose centres lie within the ink's reach of a line as it is drawn (through
// pixel centres): every pixel its pen can touch, whatever the rasterizer makes of it.
std::vector<QPoint> WithinReach(const QLineF& ends, double ratio) {
    const QLineF drawn = ends.translated(kToPixelCentres, kToPixelCentres);
    const QRect around = LineRepaintArea(ends, ratio).toAlignedRect().adjusted(-4, -4, 4, 4);
    const double reach = LineInkReach(kLinePixels, ratio);
    std::vector<QPoint> within;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const double t =
                std::clamp(QPointF::dotProduct(centre - drawn.p1(), drawn.p2() - drawn.p1()) /
                               (drawn.length() * drawn.length()),
                           0.0, 1.0);
            if (QLineF(centre, drawn.pointAt(t)).length() <= reach) {
                within.emplace_back(x, y);
            }
        }
    }
    return within;
}

qint64 Area(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& r : region) {
        area += qint64(r.width()) * r.height();
    }
    return area;
}

}  // namespace

// The figure at its design place (312, 177) is 38 x 64 pixels; at twice the pixels it
// stands at (312, 176.5). 15 twips are a pixel.
void TestRepaintPlanner::movedFigure_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QRegion>("expected");
    QTest::addRow("a third of a pixel: the same pixels, nothing")
        << 1.0 << 4685.f << 2650.f << QRegion();
    QTest::addRow("a pixel right: one rectangle round both")
        << 1.0 << 4695.f << 2650.f << QRegion(312, 177, 39, 64);
    QTest::addRow("a pixel right and up") << 1.0 << 4695.f << 2635.f << QRegion(312, 176, 39, 65);
    QTest::addRow("far off: both places, nothing between")
        << 1.0 << 6000.f << 2650.f << QRegion(312, 177, 38, 64) + QRegion(400, 177, 38, 64);
    QTest::addRow("a fifth of a pixel at twice the pixels: nothing")
        << 2.0 << 4683.f << 2650.f << QRegion();
    QTest::addRow("a third of a pixel at twice the pixels: a finer grid shows it")
        << 2.0 << 4685.f << 2650.f << QRegion(312, 176, 39, 65);
}

void TestRepaintPlanner::movedFigure() {
    QFETCH(double, ratio);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QRegion, expected);
    Scene scene(ratio);
    Control& figure = scene.form.figure;
    figure.SetLeft(left);
    figure.SetTop(top);
    QVERIFY(scene.planner.HasWrites());
    QCOMPARE(scene.planner.Plan(), expected);
    QVERIFY(!scene.planner.HasWrites());
    // Taken as painted where it now is: the next frame starts from there.
    QCOMPARE(scene.planner.Painted(figure), scene.places.Covered(figure));
    QCOMPARE(scene.planner.Plan(), QRegion());
    figure.SetLeft(4680);
    figure.SetTop(2650);
    QCOMPARE(scene.planner.Plan(), expected);
}

// A level or upright line repaints the rectangle of its reach, before and after: four
// pixels before its ends on the grid, six after. The ridden line's design ends are
// (136, 320) and (192, 320), where it was last painted.
void TestRepaintPlanner::straightLine_data() {
    QTest::addColumn<QLineF>("from");
    QTest::addColumn<QLineF>("to");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QRegion>("expected");
    const QLineF design(2040, 4800, 2880, 4800);
    QTest::addRow("less than a pixel longer: nothing")
        << design << QLineF(2040, 4800, 2885, 4800) << false << QRegion();
    QTest::addRow("level, a pixel lower")
        << design << QLineF(2040, 4815, 2880, 4815) << false << QRegion(132, 316, 66, 11);
    QTest::addRow("level, longer")
        << design << QLineF(2040, 4800, 3000, 4800) << false << QRegion(132, 316, 74, 10);
    QTest::addRow("hidden where it stands")
        << design << design << true << QRegion(132, 316, 66, 10);
    QTest::addRow("upright, a pixel right")
        << QLineF(2040, 4800, 2040, 3300) << QLineF(2055, 4800, 2055, 3300) << false
        << QRegion(132, 216, 11, 110);
}

void TestRepaintPlanner::straightLine() {
    QFETCH(QLineF, from);
    QFETCH(QLineF, to);
    QFETCH(bool, hide);
    QFETCH(QRegion, expected);
    Scene scene(1);
    Control& line = scene.form.riddenLine;
    SetEnds(line, from);
    scene.planner.Plan();
    SetEnds(line, to);
    if (hide) {
        line.SetVisible(false);
    }
    QCOMPARE(scene.planner.Plan(), expected);
}

// A slanting line repaints a band along it before and after the move, not the rectangle
// round both: the band has every pixel the line layer colours and every pixel the pen of
// either line can touch, and leaves the corners away from the line alone.
void TestRepaintPlanner::slantingLine_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QLineF>("before");
    QTest::addColumn<QLineF>("after");
    // Along the belt from its foot at (132, 344), as the ridden distance grows.
    const QLineF belt(1980, 5160, 4980, 2910);
    QTest::addRow("growing along the belt") << 1.0 << belt << QLineF(1980, 5160, 5010, 2887.5);
    QTest::addRow("moving up the belt") << 1.0 << belt << belt.translated(150, -112.5);
    QTest::addRow("steep, moving right")
        << 1.0 << QLineF(3000, 5000, 4500, 1500) << QLineF(3090, 5000, 4590, 1500);
    QTest::addRow("growing, twice the pixels") << 2.0 << belt << QLineF(1980, 5160, 5010, 2887.5);
    QTest::addRow("moving, twice the pixels") << 2.0 << belt << belt.translated(150, -112.5);
    // Where a logical pixel's edge falls within a device pixel, and below 1, where a device
    // pixel and the smoothing in it are more than a logical pixel.
    for (const double ratio : {0.5, 0.75, 1.25, 1.5, 2.5}) {
        QTest::addRow("growing at %g", ratio) << ratio << belt << QLineF(1980, 5160, 5010, 2887.5);
        QTest::addRow("moving at %g", ratio) << ratio << belt << belt.translated(150, -112.5);
    }
}

void TestRepaintPlanner::slantingLine() {
    QFETCH(double, ratio);
    QFETCH(QLineF, before);
    QFETCH(QLineF, after);
    Scene scene(ratio);
    Control& line = scene.form.riddenLine;
    SetEnds(line, before);
    scene.planner.Plan();
    const QLineF was = scene.places.DrawnEnds(line);
    SetEnds(line, after);
    const QLineF now = scene.places.DrawnEnds(line);
    const QRegion region = scene.planner.Plan();

    const QString oldInk = Missing(OnDevice(region, ratio), Inked(was, ratio));
    QVERIFY2(oldInk.isEmpty(), qPrintable("the old line stays at " + oldInk));
    const QString newInk = Missing(OnDevice(region, ratio), Inked(now, ratio));
    QVERIFY2(newInk.isEmpty(), qPrintable("the new line is left out at " + newInk));
    const std::vector<QPoint> oldReach = WithinReach(was, ratio);
    const QString oldMissing = Missing(region, oldReach);
    QVERIFY2(oldMissing.isEmpty(), qPrintable("short of the old line's reach at " + oldMissing));
    const std::vector<QPoint> newReach = WithinReach(now, ratio);
    const QString newMissing = Missing(region, newReach);
    QVERIFY2(newMissing.isEmpty(), qPrintable("short of the new line's reach at " + newMissing));

    const QRect around =
        (LineRepaintArea(was, ratio) | LineRepaintArea(now, ratio)).toAlignedRect();
    QVERIFY(around.contains(region.boundingRect()));
    // The lines run from bottom left to top right: the other corners stay as they are.
    QVERIFY(!region.contains(around.topLeft() + QPoint(2, 2)));
    QVERIFY(!region.contains(around.bottomRight() - QPoint(2, 2)));
    QVERIFY2(Area(region) * 2 < Area(QRegion(around)),
             qPrintable(QStringLiteral("%1 pixels of %2 x %3")
                            .arg(Area(region))
                            .arg(around.width())
                            .arg(around.height())));
    // Strips of 6 rows reach along the line less than twice as far as the pixels its pen
    // can touch; taller strips, or strips as wide as the reach of the line's points,
    // would reach out further.
    QRegion reach;
    for (const std::vector<QPoint>* points : {&oldReach, &newReach}) {
        for (const QPoint& p : *points) {
            reach += QRect(p, QSize(1, 1));
        }
    }
    QVERIFY2(Area(region) < Area(reach) * 2,
             qPrintable(
                 QStringLiteral("%1 pixels for a reach of %2").arg(Area(region)).arg(Area(reach))));
    // On a fixed grid of rows the two bands share their strips: one rectangle a strip,
    // and one more at each end where only one of them reaches.
    const int strips = around.bottom() / 6 - around.top() / 6 + 1;
    QVERIFY2(
        region.rectCount() <= strips + 2,
        qPrintable(
            QStringLiteral("%1 rectangles for %2 strips").arg(region.rectCount()).arg(strips)));
}

// A label repaints where it was and is whenever its caption or visibility changes, even
// on the very same pixels; a move that lands on them repaints nothing. The time display
// is a fixed box at (336, 40), 73 x 33; the seconds label sizes itself to its caption.
void TestRepaintPlanner::label_data() {
    QTest::addColumn<Write>("write");
    QTest::addColumn<QRegion>("expected");
    QTest::addRow("a new time, the same box") << +[](WindowModel& f) {
        f.timeDisplay.SetCaption(QStringLiteral(" .1 "));
    } << QRegion(336, 40, 73, 33);
    QTest::addRow("hidden and shown again in one frame") << +[](WindowModel& f) {
        f.timeDisplay.SetVisible(false);
        f.timeDisplay.SetVisible(true);
    } << QRegion(336, 40, 73, 33);
    QTest::addRow("moved less than a pixel")
        << +[](WindowModel& f) { f.timeDisplay.SetLeft(5045); } << QRegion();
    QTest::addRow("moved less than a pixel, new time") << +[](WindowModel& f) {
        f.timeDisplay.SetLeft(5045);
        f.timeDisplay.SetCaption(QStringLiteral(" 20 "));
    } << QRegion(336, 40, 73, 33);
    QTest::addRow("a longer caption that sizes the label") << +[](WindowModel& f) {
        f.secondsLabel.SetCaption(QStringLiteral("秒間"));
    } << QRegion(416, 56, 16, 16);
    QTest::addRow("a shorter caption, the old width repainted")
        << +[](WindowModel& f) { f.secondsLabel.SetCaption(QString()); } << QRegion(416, 56, 8, 16);
}

void TestRepaintPlanner::label() {
    QFETCH(Write, write);
    QFETCH(QRegion, expected);
    Scene scene(1);
    write(scene.form);
    QCOMPARE(scene.planner.Plan(), expected);
}

// The buttons, check boxes and number boxes are widgets, which Qt repaints itself: the
// planner leaves their writes out, and a frame that moves the figure too repaints the
// figure's places only.
void TestRepaintPlanner::windowedControls_data() {
    QTest::addColumn<Write>("write");
    QTest::addRow("a number box moves and shows a new number") << +[](WindowModel& f) {
        f.riddenBox.SetLeft(4000);
        f.riddenBox.SetTop(3000);
        f.riddenBox.SetText(QStringLiteral("800"));
    };
    QTest::addRow("a number box hidden")
        << +[](WindowModel& f) { f.remainingBox.SetVisible(false); };
    QTest::addRow("a button's caption")
        << +[](WindowModel& f) { f.startButton.SetCaption(QStringLiteral("もう１度")); };
    QTest::addRow("a check box ticked") << +[](WindowModel& f) { f.numbersSwitch.SetValue(1); };
    QTest::addRow("the window's title")
        << +[](WindowModel& f) { f.Window().SetCaption(QStringLiteral("title")); };
}

void TestRepaintPlanner::windowedControls() {
    QFETCH(Write, write);
    Scene alone(1);
    write(alone.form);
    QVERIFY(!alone.planner.HasWrites());
    QCOMPARE(alone.planner.Plan(), QRegion());
    Scene withFigure(1);
    write(withFigure.form);
    withFigure.form.figure.SetLeft(4695);
    QCOMPARE(withFigure.planner.Plan(), QRegion(312, 177, 39, 64));
}

QTEST_MAIN(TestRepaintPlanner)
#include "test_repaint_planner.moc"
