// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_fonts.h"
#include "window_description.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QStringList>
#include <QTextLayout>
#include <QtTest>

// Every text of the window needs a face with Japanese glyphs at the design sizes; the
// face the description names is replaced by an installed Japanese gothic.
class TestFonts : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InstallJapaneseFace(); }
    void japaneseFaceAtEverySize_data();
    void japaneseFaceAtEverySize();
    void sameGlyphsUnshaped_data() { japaneseFaceAtEverySize_data(); }
    void sameGlyphsUnshaped();
};

void TestFonts::japaneseFaceAtEverySize_data() {
    QTest::addColumn<float>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");
    QTest::addRow("check boxes, 9 pt") << 9.0f << false << 12;
    QTest::addRow("end button and seconds, 12 pt bold") << 12.0f << true << 16;
    QTest::addRow("buttons and number boxes, 14.25 pt bold") << 14.25f << true << 19;
    QTest::addRow("time display, 20.25 pt bold") << 20.25f << true << 27;
}

void TestFonts::japaneseFaceAtEverySize() {
    QFETCH(float, points);
    QFETCH(bool, bold);
    QFETCH(int, pixels);
    const QFont font = LessonFont(FontDesign{points, bold});
    const QFontInfo info(font);
    QVERIFY2(info.family() == QLatin1String("IPAPGothic") ||
                 info.family() == QLatin1String("Noto Sans CJK JP"),
             qPrintable("the Japanese gothic face is missing (Debian: fonts-ipafont-gothic); "
                        "found " +
                        info.family()));
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    const QFontMetrics metrics(font);
    // Each text of the window, drawn with real glyphs rather than boxes.
    for (const char* text : {"スタート", "１秒毎　もう１度", "終了", "次", "時 間", "秒", "数１",
                             "数２", "もう１度"}) {
        for (uint c : QString::fromUtf8(text).toUcs4()) {
            QVERIFY2(metrics.inFontUcs4(c), text);
        }
    }
}

namespace {

QList<QGlyphRun> GlyphRuns(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

}  // namespace

// The window's texts are laid out without shaping, which would cost a number box more
// than the rest of its frame: the face must give every one of them the very glyphs and
// places that shaping gives.
void TestFonts::sameGlyphsUnshaped() {
    QFETCH(float, points);
    QFETCH(bool, bold);
    const QFont unshaped = LessonFont(FontDesign{points, bold});
    QVERIFY(unshaped.styleStrategy() & QFont::PreferNoShaping);
    QFont shaped = unshaped;
    shaped.setStyleStrategy(
        QFont::StyleStrategy(unshaped.styleStrategy() & ~QFont::PreferNoShaping));
    QStringList texts = {"スタート",
                         "１秒毎スタート",
                         "１秒毎　もう１度",
                         "もう１度",
                         "次",
                         "終了",
                         "時 間",
                         "秒",
                         "数１",
                         "数２",
                         "W",
                         "-W",
                         "H",
                         "-H",
                         "L",
                         "-L",
                         "On/Off",
                         "４.比例と反比例(Tevlar)",
                         " .3 ",
                         " 12.7 ",
                         " 20 "};
    for (int n = 0; n <= 1000; ++n) {
        texts << QString::number(n);
    }
    for (const QString& text : texts) {
        const QList<QGlyphRun> a = GlyphRuns(text, unshaped);
        const QList<QGlyphRun> b = GlyphRuns(text, shaped);
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QVERIFY2(
                a[i].glyphIndexes() == b[i].glyphIndexes() && a[i].positions() == b[i].positions(),
                qPrintable("'" + text + "' comes out otherwise unshaped"));
        }
    }
}

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
