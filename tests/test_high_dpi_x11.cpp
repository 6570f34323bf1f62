// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"
#include "pictures_at.h"
#include "shown_program_x11.h"
#include "x_fixture.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <memory>

// The real window at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set by CMake): the
// pictures and the twip grid scale together, so every place is twice its design pixel,
// texts and the pictures are drawn at the finer resolution, not blocky.
class TestHighDpiX11 : public ShownProgramX11 {
    Q_OBJECT
  private slots:
    void init() override;
    void twiceTheDesignSize();
    void restStrokesAtTwiceTheirPlaces_data();
    void restStrokesAtTwiceTheirPlaces();
    void figureAtTwiceItsPlace();
    void picturesAndTextsAreNotBlocky_data();
    void picturesAndTextsAreNotBlocky();
    void rideEndsWithTheLineOnTheTriangle();

  private:
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
};

namespace {

constexpr int kRatio = 2;
const QColor kMagenta(255, 0, 255);

// Non-uniform 2 x 2 blocks of the area, for the block grid at the offset (dx, dy). A logical
// picture blown up pixel by pixel has none at one of the four offsets.
int MixedBlocks(const QImage& shot, const QRect& area, int dx, int dy) {
    int mixed = 0;
    for (int y = area.top() + dy; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() + dx; x + 1 <= area.right(); x += 2) {
            const QRgb c = shot.pixel(x, y);
            mixed += shot.pixel(x + 1, y) != c || shot.pixel(x, y + 1) != c ||
                     shot.pixel(x + 1, y + 1) != c;
        }
    }
    return mixed;
}

}  // namespace

void TestHighDpiX11::init() {
    ShownProgramX11::init();
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(program_->window.devicePixelRatioF(), qreal(kRatio));
}

void TestHighDpiX11::twiceTheDesignSize() {
    QCOMPARE(program_->window.size(), QSize(851, 364));
    QCOMPARE(GrabShown(program_->window).size(), QSize(1702, 728));
}

void TestHighDpiX11::restStrokesAtTwiceTheirPlaces_data() {
    QTest::addColumn<QPoint>("designPixel");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("Line1 magenta") << QPoint(164, 320) << QColor(255, 0, 255);
    QTest::addRow("Line2 green") << QPoint(164, 336) << QColor(0, 255, 0);
    QTest::addRow("Line3 cyan") << QPoint(164, 352) << QColor(0, 255, 255);
}

void TestHighDpiX11::restStrokesAtTwiceTheirPlaces() {
    QFETCH(QPoint, designPixel);
    QFETCH(QColor, colour);
    const QImage shot = GrabShown(program_->window);
    // The 5-pixel stroke is 10 device rows, the design row's two among them; both ends too.
    for (const QPoint logical :
         {designPixel, QPoint(137, designPixel.y()), QPoint(191, designPixel.y())}) {
        for (int dy = -4; dy <= 5; ++dy) {
            const QPoint device = logical * kRatio + QPoint(1, dy);
            const QColor shown = shot.pixelColor(device);
            QVERIFY2(LooksLike(shown, colour), qPrintable(QString("device (%1, %2): %3")
                                                              .arg(device.x())
                                                              .arg(device.y())
                                                              .arg(Describe(shown))));
        }
    }
}

void TestHighDpiX11::figureAtTwiceItsPlace() {
    // Left 4680, Top 2650 twips: device pixels 624 and 353 1/3, drawn at (624, 353). The
    // figure is drawn at the device resolution, not the committed picture stretched.
    const QImage expected = FigureAt(kRatio).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), QSize(38, 64) * kRatio);
    const QImage shot = GrabShown(program_->window);
    // The outermost device pixels blend with what lies around the picture.
    const int differing = DifferingPixels(shot, QPoint(624, 353), expected, 2);
    QCOMPARE(differing, 0);
}

void TestHighDpiX11::picturesAndTextsAreNotBlocky_data() {
    QTest::addColumn<QRect>("logicalArea");
    QTest::addRow("figure") << QRect(312, 177, 38, 64);
    QTest::addRow("triangle label 10m") << QRect(500, 170, 60, 24);
    QTest::addRow("heading 時 間") << QRect(320, 16, 40, 18);
    QTest::addRow("seconds 秒") << QRect(416, 56, 17, 16);
    QTest::addRow("start button caption") << QRect(60, 16, 70, 22);
    QTest::addRow("check box W") << QRect(16, 304, 36, 25);
}

void TestHighDpiX11::picturesAndTextsAreNotBlocky() {
    QFETCH(QRect, logicalArea);
    const QImage shot = GrabShown(program_->window);
    const QRect area(logicalArea.topLeft() * kRatio, logicalArea.size() * kRatio);
    int fewest = area.width() * area.height();
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            fewest = std::min(fewest, MixedBlocks(shot, area, dx, dy));
        }
    }
    QVERIFY2(fewest >= 20, qPrintable(QString("only %1 mixed 2x2 blocks").arg(fewest)));
}

void TestHighDpiX11::rideEndsWithTheLineOnTheTriangle() {
    WindowModel& form = program_->form;
    QTest::mouseClick(Widget(form.QuantityBox(0)), Qt::LeftButton);  // W
    QCOMPARE(form.QuantityBox(0).Value(), std::int16_t{1});
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // returns when the ride ends
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.riddenLine.Y1(), 1580.305f);

    // From 4940 to 11191.95 twips at the level 1580.31: device x 658.7 to 1492.3, level
    // 210.7, on the grid 211; the 10 rows of the stroke lie below its pixel-centre line.
    const QList<int> alongTheLine{662, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1488};
    QImage shot;
    const auto magenta = [&shot](int x, int y) {
        return LooksLike(shot.pixelColor(x, y), kMagenta);
    };
    // The ride's last paint may still be on its way: look until the whole stroke shows.
    WaitUntil([&] {
        shot = GrabShown(program_->window);
        for (int x : alongTheLine) {
            for (int y = 207; y <= 216; ++y) {
                if (!magenta(x, y)) {
                    return false;
                }
            }
        }
        return true;
    });
    for (int x : alongTheLine) {
        for (int y = 207; y <= 216; ++y) {
            QVERIFY2(
                magenta(x, y),
                qPrintable(
                    QString("(%1, %2): %3").arg(x).arg(y).arg(Describe(shot.pixelColor(x, y)))));
        }
        QVERIFY2(!magenta(x, 204) && !magenta(x, 219), qPrintable(QString("x %1").arg(x)));
    }
    // It ends where the triangle's side stands, and begins at the triangle's foot.
    QVERIFY(!magenta(1504, 211));
    QVERIFY(!magenta(646, 211));
}

QTEST_MAIN(TestHighDpiX11)
#include "test_high_dpi_x11.moc"
