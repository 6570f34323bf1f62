// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "cached_panel_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QtTest>

#include <cstdlib>
#include <memory>

// A number box's panel comes from a cache of drawn looks. Whatever look is asked for, in
// whatever order, it must be the one the style itself draws for that state, size and
// colour: a cache keyed on too little shows a focused box unfocused, or one box's colour
// in the other.
class TestCachedPanelStyle : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void eachLookAsTheStyleDrawsIt();
};

namespace {

struct Look {
    QSize size;
    const QPalette* palette;  // one object per colour, as each box keeps its own
    QStyle::State state;
    double ratio;
};

// The panel of `look` drawn by `style` over a white ground, as a line edit draws it.
QImage Panel(const QStyle& style, const Look& look, const QWidget& widget) {
    QImage image((QSizeF(look.size) * look.ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(look.ratio);
    image.fill(Qt::white);
    QStyleOptionFrame option;
    option.initFrom(&widget);
    option.rect = QRect(QPoint(0, 0), look.size);
    option.state = look.state;
    option.palette = *look.palette;
    option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &widget);
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &widget);
    return image;
}

// The largest difference of one colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

}  // namespace

void TestCachedPanelStyle::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestCachedPanelStyle::eachLookAsTheStyleDrawsIt() {
    const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Sunken;
    QLineEdit widget;
    QPalette pink = widget.palette();
    pink.setColor(QPalette::Base, QColor(255, 192, 192));
    QPalette green = widget.palette();
    green.setColor(QPalette::Base, QColor(192, 255, 192));
    const Look looks[] = {
        {QSize(57, 25), &pink, plain, 1},
        {QSize(57, 25), &pink, plain | QStyle::State_HasFocus, 1},
        {QSize(57, 25), &green, plain, 1},
        {QSize(57, 25), &pink, QStyle::State_Sunken, 1},  // disabled
        {QSize(40, 20), &pink, plain, 1},
        {QSize(57, 25), &pink, plain, 2},  // on a screen of twice the pixels
    };
    CachedPanelStyle cached;
    const std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    // Every look twice over, so each is once drawn fresh and once taken from the cache.
    for (int round = 0; round < 2; ++round) {
        for (const Look& look : looks) {
            const QImage expected = Panel(*reference, look, widget);
            const QImage got = Panel(cached, look, widget);
            QCOMPARE(got.size(), expected.size());
            // Copying a drawn panel rounds its smoothed edges once more than drawing it.
            QVERIFY2(LargestDifference(got, expected) <= 2,
                     qPrintable(QStringLiteral("round %1, %2 x %3 at %6, state %4: differs by %5")
                                    .arg(round)
                                    .arg(look.size.width())
                                    .arg(look.size.height())
                                    .arg(static_cast<int>(look.state))
                                    .arg(LargestDifference(got, expected))
                                    .arg(look.ratio)));
        }
    }
}

QTEST_MAIN(TestCachedPanelStyle)
#include "test_cached_panel_style.moc"
