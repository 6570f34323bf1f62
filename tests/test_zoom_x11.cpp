// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The real program at --scale 1.5 and 3 on a screen large enough for both: every picture
// landmark, the rest strokes, the figure and the line of a ride's last frame at the zoom
// times their places, and edges and texts as crisp as at 1 (drawn at the device
// resolution, not the committed picture stretched).

#include "picture_landmarks.h"
#include "pictures.h"
#include "pictures_at.h"
#include "screen_probe.h"
#include "shown_lesson.h"
#include "twips.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace picture_landmarks;

namespace {

// Room for the window at 3: 2553 x 1092.
const QSize kScreen(2600, 1200);

// The rest place of the figure, Left 4680 and Top 2650 twips.
constexpr double kFigureLeft = 4680;
constexpr double kFigureTop = 2650;

// The device pixel at the middle of a design pixel.
QPoint Device(QPoint pixel, double zoom) {
    return QPoint(static_cast<int>(std::floor((pixel.x() + 0.5) * zoom)),
                  static_cast<int>(std::floor((pixel.y() + 0.5) * zoom)));
}

QPoint FigureCorner(double zoom) {
    return QPoint(static_cast<int>(std::floor(kFigureLeft / kTwipsPerPixel * zoom + 0.5)),
                  static_cast<int>(std::floor(kFigureTop / kTwipsPerPixel * zoom + 0.5)));
}

// The committed background stretched to the zoom, as a window that did not draw it anew
// would show it.
QImage Stretched(double zoom) {
    const QImage picture(QString::fromLatin1(pictures::kBackgroundPicture));
    return picture
        .scaled(qRound(picture.width() * zoom), qRound(picture.height() * zoom),
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestZoomX11 : public QObject {
    Q_OBJECT
  private slots:
    void landmarksAtTheZoom_data() { Zooms(); }
    void landmarksAtTheZoom();
    void restStrokesAtTheZoom_data() { Zooms(); }
    void restStrokesAtTheZoom();
    void figureDrawnAtTheZoom_data() { Zooms(); }
    void figureDrawnAtTheZoom();
    void edgesAndTextsAreCrisp_data();
    void edgesAndTextsAreCrisp();
    void rideEndsWithTheLineAtTheZoom_data() { Zooms(); }
    void rideEndsWithTheLineAtTheZoom();

  private:
    static void Zooms();
    // A fresh program at the row's zoom, and what it shows.
    QImage ShowAt(ShownLesson& lesson, double zoom);
};

void TestZoomX11::Zooms() {
    QTest::addColumn<double>("zoom");
    QTest::addRow("1.5") << 1.5;
    QTest::addRow("3") << 3.0;
}

QImage TestZoomX11::ShowAt(ShownLesson& lesson, double zoom) {
    lesson.Start({QStringLiteral("--scale"), QString::number(zoom)});
    if (QTest::currentTestFailed()) {
        return {};
    }
    const QImage shot = lesson.X().Grab(lesson.Window());
    // The whole lesson, at the zoom asked for: it fits this screen.
    const QSize size(qRound(851 * zoom), qRound(364 * zoom));
    if (shot.size() != size) {
        QTest::qFail(
            qPrintable(QStringLiteral("shown %1 x %2").arg(shot.width()).arg(shot.height())),
            __FILE__, __LINE__);
        return {};
    }
    return shot;
}

void TestZoomX11::landmarksAtTheZoom() {
    QFETCH(double, zoom);
    ShownLesson lesson(kScreen);
    const QImage shot = ShowAt(lesson, zoom);
    QVERIFY(!shot.isNull());
    const QPoint figure = FigureCorner(zoom);
    int checked = 0;
    for (const Landmark& landmark : Colours()) {
        const QPoint at = landmark.picture == Picture::Background
                              ? Device(landmark.pixel, zoom)
                              : figure + Device(landmark.pixel, zoom);
        const QColor shown = shot.pixelColor(at);
        QVERIFY2(LooksLike(shown, landmark.colour),
                 qPrintable(QStringLiteral("%1 at device (%2, %3): %4")
                                .arg(landmark.name)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(Describe(shown))));
        ++checked;
    }
    QCOMPARE(checked, 46);
    // Each dimension label is black text inside its box.
    for (const LabelBox& label : kLabels) {
        const QRect box(Device(label.box.topLeft(), zoom), Device(label.box.bottomRight(), zoom));
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                dark += shot.pixelColor(x, y).lightness() < 60;
            }
        }
        const int area = box.width() * box.height();
        QVERIFY2(
            dark * 5 >= area,
            qPrintable(QStringLiteral("%1: %2 dark of %3").arg(label.name).arg(dark).arg(area)));
    }
}

void TestZoomX11::restStrokesAtTheZoom() {
    QFETCH(double, zoom);
    ShownLesson lesson(kScreen);
    const QImage shot = ShowAt(lesson, zoom);
    QVERIFY(!shot.isNull());
    const struct {
        int y;
        QColor colour;
    } strokes[] = {
        {320, QColor(255, 0, 255)}, {336, QColor(0, 255, 0)}, {352, QColor(0, 255, 255)}};
    for (const auto& stroke : strokes) {
        // Along the stroke and at both its ends, the middle design row of its five.
        for (const int x : {137, 164, 191}) {
            for (const int dy : {-1, 0, 1}) {
                const QPoint at = Device(QPoint(x, stroke.y + dy), zoom);
                QVERIFY2(LooksLike(shot.pixelColor(at), stroke.colour),
                         qPrintable(QStringLiteral("(%1, %2): %3")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(Describe(shot.pixelColor(at)))));
            }
        }
        // Nothing of it beyond its ends, nor above or below its five rows.
        for (const QPoint outside : {QPoint(130, stroke.y), QPoint(198, stroke.y),
                                     QPoint(164, stroke.y - 5), QPoint(164, stroke.y + 5)}) {
            QVERIFY2(
                !LooksLike(shot.pixelColor(Device(outside, zoom)), stroke.colour),
                qPrintable(QStringLiteral("at design (%1, %2)").arg(outside.x()).arg(outside.y())));
        }
    }
}

void TestZoomX11::figureDrawnAtTheZoom() {
    QFETCH(double, zoom);
    ShownLesson lesson(kScreen);
    const QImage shot = ShowAt(lesson, zoom);
    QVERIFY(!shot.isNull());
    const QImage figure = FigureAt(zoom).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(figure.size(), QSize(qRound(38 * zoom), qRound(64 * zoom)));
    // Whole and at its place; its outermost device pixels blend with what lies around it.
    QCOMPARE(DifferingPixels(shot, FigureCorner(zoom), figure, 2), 0);
}

void TestZoomX11::edgesAndTextsAreCrisp_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("area");  // design pixels
    QTest::addColumn<QList<QColor>>("flat");
    const QList<QColor> edge{QColor(254, 174, 201), QColor(0, 0, 0), QColor(239, 227, 175)};
    const QList<QColor> text{QColor(0, 0, 0), QColor(239, 227, 175), QColor(255, 255, 255),
                             QColor(20, 157, 211)};
    for (const double zoom : {1.5, 3.0}) {
        // Across the triangle's upright side: pink, the black outline, the upper floor.
        QTest::addRow("triangle's side at %g", zoom)
            << zoom << QRect(QPoint(738, 240), QPoint(758, 260)) << edge;
        QTest::addRow("8m at %g", zoom)
            << zoom << QRect(QPoint(534, 304), QPoint(566, 318)) << text;
    }
}

void TestZoomX11::edgesAndTextsAreCrisp() {
    QFETCH(double, zoom);
    QFETCH(QRect, area);
    QFETCH(QList<QColor>, flat);
    ShownLesson lesson(kScreen);
    const QImage shot = ShowAt(lesson, zoom);
    QVERIFY(!shot.isNull());
    // Pixels of the area whose colour is none of the flat ones: the blend between them.
    // A picture drawn at the device resolution blends across a pixel or so at any zoom;
    // one stretched blends across the zoom times as many.
    const auto blended = [&](const QImage& image) {
        int count = 0;
        const QRect device(Device(area.topLeft(), zoom), Device(area.bottomRight(), zoom));
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                bool isFlat = false;
                for (const QColor& colour : flat) {
                    isFlat = isFlat || LooksLike(image.pixelColor(x, y), colour, 40);
                }
                count += !isFlat;
            }
        }
        return count;
    };
    const int shown = blended(shot);
    const int stretched = blended(Stretched(zoom));
    qInfo("%d blended device pixels shown, %d in the picture stretched", shown, stretched);
    QVERIFY2(shown * 3 <= stretched * 2,
             qPrintable(QStringLiteral("%1 blended pixels, %2 in the stretched picture")
                            .arg(shown)
                            .arg(stretched)));
}

void TestZoomX11::rideEndsWithTheLineAtTheZoom() {
    QFETCH(double, zoom);
    ShownLesson lesson(kScreen);
    QVERIFY(!ShowAt(lesson, zoom).isNull());
    XSession& x = lesson.X();
    const auto click = [&](QPoint design) {
        const QPoint at = Device(design, zoom);
        x.Click(lesson.Window(), at.x(), at.y());
    };
    click(QPoint(34, 316));  // W
    QTest::qWait(100);
    click(QPoint(96, 28));  // スタート
    // The ride's last frame: W from the triangle's foot to its side at the top's level,
    // 1580.305 twips, a 5-pixel stroke centred half a pixel below its grid place.
    const double centre = std::floor(1580.305 / kTwipsPerPixel * zoom + 0.5) + 0.5 * zoom;
    const int row = static_cast<int>(std::floor(centre));
    const auto magenta = [&](const QImage& shot, int logicalX, int y) {
        return LooksLike(shot.pixelColor(Device(QPoint(logicalX, 0), zoom).x(), y),
                         QColor(255, 0, 255));
    };
    QImage shot;
    QImage before;
    // Ended: the line at the last frame's level, and nothing moves any more.
    QTRY_VERIFY_WITH_TIMEOUT((shot = x.Grab(lesson.Window()),
                              std::exchange(before, shot) == shot && magenta(shot, 740, row)),
                             12000);
    // The number box of the distance ridden stands on its middle; the figure at its end.
    for (const int logicalX : {335, 360, 400, 450, 480, 620, 660, 700, 740}) {
        for (int y = static_cast<int>(std::ceil(centre - 2.5 * zoom)) + 1;
             y <= static_cast<int>(std::floor(centre + 2.5 * zoom)) - 1; ++y) {
            QVERIFY2(magenta(shot, logicalX, y),
                     qPrintable(QStringLiteral("x %1, device row %2: %3")
                                    .arg(logicalX)
                                    .arg(y)
                                    .arg(Describe(shot.pixelColor(
                                        Device(QPoint(logicalX, 0), zoom).x(), y)))));
        }
        QVERIFY(!magenta(shot, logicalX, static_cast<int>(centre - 2.5 * zoom) - 3));
        QVERIFY(!magenta(shot, logicalX, static_cast<int>(centre + 2.5 * zoom) + 3));
    }
    // It begins at the triangle's foot and ends at its side.
    QVERIFY(!magenta(shot, 322, row));
    QVERIFY(!magenta(shot, 752, row));
}

// The test itself shows nothing: its own pictures need fonts, not a screen.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestZoomX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_zoom_x11.moc"
