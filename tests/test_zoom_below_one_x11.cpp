// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The real program at x0.75, reached the four ways a teacher reaches it: --scale 0.75,
// Ctrl+minus from x1, QT_SCALE_FACTOR=0.75, and the fit to a 640 x 480 screen. The picture
// and every control stand at their places times 0.75, the controls take clicks and keys
// there, and what shows is the window at x1 scaled down. Qt 6.4 paints below a ratio of 1
// as at 1 (app/painting/ratio_painter.h): there each of these failed before the window was
// painted through a scaled painter.

#include "design_points.h"
#include "picture_landmarks.h"
#include "screen_probe.h"
#include "shown_lesson.h"
#include "twips.h"
#include "window_description.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

using namespace picture_landmarks;
namespace wd = window_description;

namespace {

constexpr double kZoom = 0.75;
const QSize kLargeScreen(1280, 1024);
const QSize kSmallScreen(640, 480);  // 851 x 364 with its margin fits there at 0.75

// The device pixel at the middle of a design pixel.
QPoint Device(QPoint pixel) {
    return QPoint(static_cast<int>(std::floor((pixel.x() + 0.5) * kZoom)),
                  static_cast<int>(std::floor((pixel.y() + 0.5) * kZoom)));
}

// How many pixels of `shot` differ by more than a blend from `atOne` smoothed down to its
// size: drawn at 0.75 and smoothed down from 1, texts and edges differ by a blend along
// each edge; anything at another place differs by whole colours over its area.
int DifferingFromScaledDown(const QImage& atOne, const QImage& shot) {
    const QImage own = shot.convertToFormat(QImage::Format_RGB32);
    const QImage scaled = atOne.scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            differing += !LooksLike(own.pixelColor(x, y), scaled.pixelColor(x, y), 96);
        }
    }
    return differing;
}

QPoint FigureCorner() {
    const QPoint rest = FigureRestCorner();
    return QPoint(static_cast<int>(std::floor(rest.x() * kZoom + 0.5)),
                  static_cast<int>(std::floor(rest.y() * kZoom + 0.5)));
}

}  // namespace

class TestZoomBelowOneX11 : public QObject {
    Q_OBJECT
  private slots:
    void landmarksAndControlsAtTheirPlaces_data() { Ways(); }
    void landmarksAndControlsAtTheirPlaces();
    void pictureIsTheOneAtOneScaledDown_data() { Ways(); }
    void pictureIsTheOneAtOneScaledDown();
    void rideStartedByClickOrKey_data();
    void rideStartedByClickOrKey();
    void companionWindowsScaledDown_data();
    void companionWindowsScaledDown();

  private:
    static void Ways();
    // A fresh program at x0.75 the row's way, and what it shows.
    void ShowAtTheZoom(std::unique_ptr<ShownLesson>& lesson, QImage& shot);
};

void TestZoomBelowOneX11::Ways() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"--scale", "Ctrl+minus", "QT_SCALE_FACTOR", "fit"}) {
        QTest::addRow("%s", way) << QString::fromLatin1(way);
    }
}

void TestZoomBelowOneX11::ShowAtTheZoom(std::unique_ptr<ShownLesson>& lesson, QImage& shot) {
    QFETCH(QString, way);
    lesson =
        std::make_unique<ShownLesson>(way == QLatin1String("fit") ? kSmallScreen : kLargeScreen);
    QStringList arguments;
    if (way == QLatin1String("--scale")) {
        arguments << QStringLiteral("--scale") << QStringLiteral("0.75");
    } else if (way == QLatin1String("QT_SCALE_FACTOR")) {
        lesson->SetEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("0.75"));
    }
    lesson->Start(arguments);
    if (QTest::currentTestFailed()) {
        return;
    }
    XSession& x = lesson->X();
    const QSize size(qRound(851 * kZoom), qRound(364 * kZoom));
    if (way == QLatin1String("Ctrl+minus")) {
        x.Focus(lesson->Window());
        x.PressKeyWith("Control_L", "minus");
        QTRY_COMPARE_WITH_TIMEOUT(x.Geometry(lesson->Window()).size(), size, 5000);
    }
    // Drawn at the zoom once the sky's white reaches the window's new top right.
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = x.Grab(lesson->Window()),
         shot.size() == size && LooksLike(shot.pixelColor(size.width() - 30, 4), kWhite)),
        5000);
}

void TestZoomBelowOneX11::landmarksAndControlsAtTheirPlaces() {
    std::unique_ptr<ShownLesson> lesson;
    QImage shot;
    ShowAtTheZoom(lesson, shot);
    QVERIFY(!shot.isNull());
    int checked = 0;
    for (const Landmark& landmark : Colours()) {
        const QPoint at = landmark.picture == Picture::Background
                              ? Device(landmark.pixel)
                              : FigureCorner() + Device(landmark.pixel);
        // A band outline's three design rows are two and a quarter device rows: its edge
        // rows blend with what is beside them, its middle row keeps its colour.
        const QString& name = landmark.name;
        if (name.contains(QLatin1String("outline y")) &&
            !(name.endsWith(QLatin1String(" 242")) || name.endsWith(QLatin1String(" 296")) ||
              name.endsWith(QLatin1String(" 50")) || name.endsWith(QLatin1String(" 105")))) {
            continue;
        }
        const QColor shown = shot.pixelColor(at);
        QVERIFY2(LooksLike(shown, landmark.colour, 48),
                 qPrintable(QStringLiteral("%1 at device (%2, %3): %4")
                                .arg(landmark.name)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(Describe(shown))));
        ++checked;
    }
    QCOMPARE(checked, 38);
    // The controls' faces, the rest strokes and the boxes, each at its place times 0.75.
    const struct {
        QPoint design;
        QColor colour;
        const char* what;
    } faces[] = {
        {QPoint(22, 12), QColor(255, 192, 128), "スタート's face"},
        {QPoint(22, 60), QColor(255, 255, 0), "１秒毎スタート's face"},
        {QPoint(20, 108), QColor(128, 255, 255), "終了's face"},
        {QPoint(164, 320), QColor(255, 0, 255), "Line1's rest stroke"},
        {QPoint(164, 336), QColor(0, 255, 0), "Line2's rest stroke"},
        {QPoint(164, 352), QColor(0, 255, 255), "Line3's rest stroke"},
        {QPoint(212, 332), QColor(255, 192, 192), "number box 1"},
        {QPoint(276, 332), QColor(192, 255, 192), "number box 2"},
        {QPoint(345, 45), QColor(128, 255, 255), "the time display"},
    };
    for (const auto& face : faces) {
        const QPoint at = Device(face.design);
        QVERIFY2(LooksLike(shot.pixelColor(at), face.colour, 32),
                 qPrintable(QStringLiteral("%1 at device (%2, %3): %4")
                                .arg(QString::fromUtf8(face.what))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(Describe(shot.pixelColor(at)))));
    }
    // The check boxes' white marks in the beige strip, On/Off's among them.
    for (std::int16_t box = -1; box < 6; ++box) {
        const QPoint at = Device(box < 0 ? CheckMarkOf(wd::kNumbersSwitchName)
                                         : CheckMarkOf(wd::kQuantityBoxesName, box));
        QVERIFY2(shot.pixelColor(at).lightness() > 230,
                 qPrintable(QStringLiteral("check box %1's mark at device (%2, %3): %4")
                                .arg(box)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(Describe(shot.pixelColor(at)))));
    }
}

void TestZoomBelowOneX11::pictureIsTheOneAtOneScaledDown() {
    QImage atOne;
    {
        ShownLesson one(kLargeScreen);
        one.Start({});
        atOne = one.X().Grab(one.Window());
    }
    QCOMPARE(atOne.size(), QSize(851, 364));
    std::unique_ptr<ShownLesson> lesson;
    QImage shot;
    ShowAtTheZoom(lesson, shot);
    QVERIFY(!shot.isNull());
    const int differing = DifferingFromScaledDown(atOne, shot);
    const int pixels = shot.width() * shot.height();
    qInfo("%d of %d device pixels differ from the picture at x1 scaled down", differing, pixels);
    QVERIFY2(differing * 100 <= pixels,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(pixels)));
}

void TestZoomBelowOneX11::companionWindowsScaledDown_data() {
    QTest::addColumn<QString>("key");  // the keysym opening it, with Ctrl unless "F1"
    QTest::addColumn<QString>("title");
    QTest::addRow("the help") << QStringLiteral("F1") << QStringLiteral("ヘルプ / Help");
    QTest::addRow("the table and graph") << QStringLiteral("g") << QStringLiteral("表とグラフ");
}

// The help and the table take the lesson's zoom: below 1 they show what they show at 1,
// scaled down, every part of them at its place and nothing cut off.
void TestZoomBelowOneX11::companionWindowsScaledDown() {
    QFETCH(QString, key);
    QFETCH(QString, title);
    QImage shots[2];  // at 1, at 0.75
    for (int at = 0; at < 2; ++at) {
        ShownLesson lesson(kLargeScreen);
        lesson.Start(at == 0 ? QStringList()
                             : QStringList{QStringLiteral("--scale"), QStringLiteral("0.75")});
        if (QTest::currentTestFailed()) {
            return;
        }
        XSession& x = lesson.X();
        x.Focus(lesson.Window());
        if (key == QLatin1String("F1")) {
            x.PressKey("F1");
        } else {
            x.PressKeyWith("Control_L", qPrintable(key));
        }
        const XSession::Window window = x.WaitForWindow(title, 10000);
        QVERIFY2(window != 0, qPrintable(title + QStringLiteral(" did not open")));
        // Settled: the same picture three looks in a row.
        QImage last;
        int same = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            (shots[at] = x.Grab(window), same = shots[at] == last && !last.isNull() ? same + 1 : 0,
             last = shots[at], same >= 2),
            10000);
    }
    const QSize expected = (QSizeF(shots[0].size()) * kZoom).toSize();
    QVERIFY2(std::abs(shots[1].width() - expected.width()) <= 2 &&
                 std::abs(shots[1].height() - expected.height()) <= 2,
             qPrintable(QStringLiteral("%1 x %2 at 0.75, %3 x %4 at 1")
                            .arg(shots[1].width())
                            .arg(shots[1].height())
                            .arg(shots[0].width())
                            .arg(shots[0].height())));
    // Small texts blend more along their edges than the lesson's picture (about 1 % of the
    // help); a window drawn at its places at 1, cut off at 0.75, differs by 5 % and more.
    const int differing = DifferingFromScaledDown(shots[0], shots[1]);
    const int pixels = shots[1].width() * shots[1].height();
    qInfo("%d of %d device pixels differ from the window at x1 scaled down", differing, pixels);
    QVERIFY2(differing * 1000 <= pixels * 25,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(pixels)));
}

void TestZoomBelowOneX11::rideStartedByClickOrKey_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("byKey");
    for (const char* way : {"--scale", "Ctrl+minus", "QT_SCALE_FACTOR", "fit"}) {
        QTest::addRow("%s, click", way) << QString::fromLatin1(way) << false;
        QTest::addRow("%s, key", way) << QString::fromLatin1(way) << true;
    }
}

void TestZoomBelowOneX11::rideStartedByClickOrKey() {
    QFETCH(bool, byKey);
    std::unique_ptr<ShownLesson> lesson;
    QImage rest;
    ShowAtTheZoom(lesson, rest);
    QVERIFY(!rest.isNull());
    XSession& x = lesson->X();
    const auto click = [&](QPoint design) {
        const QPoint at = Device(design);
        x.Click(lesson->Window(), at.x(), at.y());
    };
    if (byKey) {
        // スタート has the focus from the start.
        x.Focus(lesson->Window());
        x.PressKey("space");
    } else {
        // W, then スタート, each clicked at its place times 0.75.
        const QPoint w = Device(CheckMarkOf(wd::kQuantityBoxesName, 0));
        const QRect mark(w - QPoint(4, 4), QSize(9, 9));
        click(CheckMarkOf(wd::kQuantityBoxesName, 0));
        QTRY_VERIFY_WITH_TIMEOUT(x.Grab(lesson->Window()).copy(mark) != rest.copy(mark), 5000);
        click(DesignCentre(wd::kStartButtonName));
    }
    // Ended: the figure at the belt's top (its skin-coloured face at the top right), and
    // nothing moves any more.
    const auto skinAtTheTop = [](const QImage& shot) {
        int skin = 0;
        for (int y = 0; y < qRound(60 * kZoom); ++y) {
            for (int column = qRound(680 * kZoom); column < qRound(760 * kZoom); ++column) {
                skin += LooksLike(shot.pixelColor(column, y), kSkin, 24);
            }
        }
        return skin;
    };
    QVERIFY(skinAtTheTop(rest) < 10);
    QImage shot;
    QImage before;
    QTRY_VERIFY_WITH_TIMEOUT((shot = x.Grab(lesson->Window()),
                              std::exchange(before, shot) == shot && skinAtTheTop(shot) >= 10),
                             20000);
    if (byKey) {
        return;
    }
    // W's last frame: from the triangle's foot to its side at the top's level, 1580.305
    // twips, a 5-pixel stroke centred half a pixel below its grid place.
    const double centre = std::floor(1580.305 / kTwipsPerPixel * kZoom + 0.5) + 0.5 * kZoom;
    const int row = static_cast<int>(std::floor(centre));
    const auto magenta = [&](int logicalX, int y) {
        return LooksLike(shot.pixelColor(Device(QPoint(logicalX, 0)).x(), y), QColor(255, 0, 255),
                         64);
    };
    for (const int logicalX : {335, 450, 620, 700, 740}) {
        QVERIFY2(
            magenta(logicalX, row),
            qPrintable(QStringLiteral("x %1, device row %2: %3")
                           .arg(logicalX)
                           .arg(row)
                           .arg(Describe(shot.pixelColor(Device(QPoint(logicalX, 0)).x(), row)))));
        QVERIFY(!magenta(logicalX, row - 5));
        QVERIFY(!magenta(logicalX, row + 5));
    }
    QVERIFY(!magenta(322, row));
    QVERIFY(!magenta(752, row));
}

// The test itself shows nothing: its own pictures need fonts, not a screen.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestZoomBelowOneX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_zoom_below_one_x11.moc"
