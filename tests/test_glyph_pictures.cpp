// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "design_points.h"
#include "glyph_pictures.h"
#include "lesson_fonts.h"
#include "time_text.h"
#include "window_description.h"

#include <QPainter>
#include <QTextLayout>
#include <QtTest>

#include <memory>

// The time display is drawn from pictures of its glyphs where Qt fills large text from
// outlines. Every text a ride shows must come out with the very pixels the painter gives
// it, at every place a label can take on the device grid.
class TestGlyphPictures : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void drawsAsThePainterDraws_data();
    void drawsAsThePainterDraws();
    void leavesSmallTextToThePainter();
};

namespace {

std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QFont& font) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

QFont TimeDisplayFont() {
    return LessonFont(DesignOf(window_description::kTimeDisplayName).font);
}

QImage Blank(double ratio) {
    QImage image(QSize(120, 60) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(128, 255, 255));
    return image;
}

}  // namespace

void TestGlyphPictures::initTestCase() {
    InstallJapaneseFace();
}

void TestGlyphPictures::drawsAsThePainterDraws_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPointF>("origin");
    // Whole pixels, as the window places its labels, and places between device pixels.
    for (const double ratio : {2.5, 3.0, 3.5, 4.0}) {
        for (const QPointF origin : {QPointF(20, 10), QPointF(20 + 1.0 / 3, 10 + 2.0 / 3),
                                     QPointF(21.5, 9.25), QPointF(19.8, 10.6)}) {
            QTest::addRow("x%g at %g,%g", ratio, origin.x(), origin.y()) << ratio << origin;
        }
    }
}

void TestGlyphPictures::drawsAsThePainterDraws() {
    QFETCH(double, ratio);
    QFETCH(QPointF, origin);
    const QFont font = TimeDisplayFont();
    QVERIFY(GlyphPictures::Outlined(font, ratio));
    GlyphPictures pictures;
    // Every time a continuous ride shows, right-aligned as the time display shows it.
    for (int tenths = 0; tenths <= 200; ++tenths) {
        const QString caption = TimeText(tenths / 10.0);
        const auto text = LaidOut(caption, font);
        const QPointF at(origin.x() + 80 - qRound(text->lineAt(0).horizontalAdvance()), origin.y());
        QImage expected = Blank(ratio);
        {
            QPainter painter(&expected);
            painter.setPen(Qt::black);
            text->draw(&painter, at);
        }
        QImage drawn = Blank(ratio);
        {
            QPainter painter(&drawn);
            QVERIFY2(pictures.Draw(painter, *text, at, Qt::black), qPrintable(caption));
        }

        QVERIFY2(drawn == expected, qPrintable(caption));
    }
}

void TestGlyphPictures::leavesSmallTextToThePainter() {
    // The time display at x1 and x2, and the window's other texts at x3: Qt keeps their
    // glyphs itself.
    QVERIFY(!GlyphPictures::Outlined(TimeDisplayFont(), 1));
    QVERIFY(!GlyphPictures::Outlined(TimeDisplayFont(), 2));
    const QFont heading = LessonFont(DesignOf(window_description::kTimeHeadingName).font);
    QVERIFY(!GlyphPictures::Outlined(heading, 3));
    // A turned painter: no device grid to copy onto.
    QImage image = Blank(3);
    QPainter painter(&image);
    painter.rotate(10);
    GlyphPictures pictures;
    const auto text = LaidOut(QStringLiteral(" 12.3 "), TimeDisplayFont());
    QVERIFY(!pictures.Draw(painter, *text, QPointF(0, 0), Qt::black));
}

QTEST_MAIN(TestGlyphPictures)
#include "test_glyph_pictures.moc"
