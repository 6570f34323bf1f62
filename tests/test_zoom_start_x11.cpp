// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Where and how big the lesson opens: at the design place the first time, as the teacher
// last left it after that, always whole on the screen (a small one too), whatever the
// settings file holds.

#include "shown_lesson.h"
#include "wait_until.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

// The bytes of a literal that holds NUL bytes of its own, without its terminating one.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

// The design place of the window's client area, and its size, at zoom 1.
const QPoint kDesignPlace(12, 31);
const QSize kLesson(851, 364);
// The middle of "１秒毎スタート" at zoom 1.
const QPoint kStepButton(72, 57);

QRect At(double zoom) {
    return QRect(QPoint(qRound(kDesignPlace.x() * zoom), qRound(kDesignPlace.y() * zoom)),
                 QSize(qRound(kLesson.width() * zoom), qRound(kLesson.height() * zoom)));
}

// Places within a pixel, as the zoom rounds them.
bool Near(const QRect& shown, const QRect& expected) {
    return std::abs(shown.left() - expected.left()) <= 1 &&
           std::abs(shown.top() - expected.top()) <= 1 && shown.size() == expected.size();
}

// The window once it has stopped changing: the same picture three looks in a row, a
// tenth of a second apart.
QImage SettledGrab(ShownLesson& lesson) {
    QImage last = lesson.X().Grab(lesson.Window());
    int same = 0;
    WaitUntil([&] {
        QTest::qWait(100);
        const QImage now = lesson.X().Grab(lesson.Window());
        same = now == last ? same + 1 : 0;
        last = now;
        return same >= 2;
    });
    return last;
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.left())
        .arg(r.top());
}

// Writes `contents` as the file at `path`, its folder made first; a failed step fails the
// test (look at QTest::currentTestFailed() after it).
void WriteWhole(const QString& path, const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

}  // namespace

class TestZoomStartX11 : public QObject {
    Q_OBJECT
  private slots:
    void opensWholeOnTheScreen_data();
    void opensWholeOnTheScreen();
    void keptViewAtTheNextStart_data();
    void keptViewAtTheNextStart();
    void endingKeepsTheView();
    void twoScreensOfOneNameToldApart_data();
    void twoScreensOfOneNameToldApart();
    void fittedZoomIsNotKept();
    void commandLineIsForThatStartOnly_data();
    void commandLineIsForThatStartOnly();
    void settingsThatAreNoFileAreLeftAlone();
    void schoolPresetForANewUser_data();
    void schoolPresetForANewUser();
    void keepFalseKeepsNothing();
    void traceOnlyWhenAskedFor_data();
    void traceOnlyWhenAskedFor();
    void keptZoomDrawsItsPicturesOnce_data();
    void keptZoomDrawsItsPicturesOnce();
    void zoomBackToOneDrawsWhatAStartAtOneDraws_data();
    void zoomBackToOneDrawsWhatAStartAtOneDraws();
};

void TestZoomStartX11::opensWholeOnTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("scaleFactor");  // QT_SCALE_FACTOR, empty for none
    QTest::addColumn<QRect>("expected");
    QTest::addRow("first start on 1920 x 1080")
        << QSize(1920, 1080) << QStringList() << "" << At(1.0);
    // 851 x 364 does not fit 640 x 480 with the design place's margin: 0.75 does.
    QTest::addRow("640 x 480") << QSize(640, 480) << QStringList() << "" << QRect(2, 23, 638, 273);
    QTest::addRow("800 x 600") << QSize(800, 600) << QStringList() << "" << QRect(0, 29, 800, 342);
    QTest::addRow("--scale 2 on 1920 x 1080")
        << QSize(1920, 1080) << QStringList{"--scale", "2"} << "" << At(2.0);
    QTest::addRow("--scale 3 reduced on 1920 x 1080")
        << QSize(1920, 1080) << QStringList{"--scale", "3"} << "" << QRect(5, 70, 1915, 819);
    QTest::addRow("--scale nonsense")
        << QSize(1920, 1080) << QStringList{"--scale", "0"} << "" << At(1.0);
    QTest::addRow("QT_SCALE_FACTOR=3 on 1920 x 1080")
        << QSize(1920, 1080) << QStringList() << "3" << QRect(5, 70, 1915, 819);
}

void TestZoomStartX11::opensWholeOnTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QStringList, arguments);
    QFETCH(QString, scaleFactor);
    QFETCH(QRect, expected);
    ShownLesson lesson(screen);
    if (!scaleFactor.isEmpty()) {
        lesson.SetEnvironment(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    }
    lesson.Start(arguments);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(lesson.X().ScreenSize(), screen);
    const QRect shown = lesson.X().Geometry(lesson.Window());
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(shown), qPrintable(Describe(shown)));
    QVERIFY2(Near(shown, expected), qPrintable(Describe(shown)));
}

void TestZoomStartX11::keptViewAtTheNextStart_data() {
    QTest::addColumn<QByteArray>("settings");  // the file's bytes
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QRect>("expected");
    QTest::addRow("zoom and screen kept")
        << QByteArray("[view]\nzoom=1.5\nfullScreen=false\nscreen=screen\n") << QStringList()
        << At(1.5);
    QTest::addRow("a screen that is gone")
        << QByteArray("[view]\nzoom=1.5\nscreen=HDMI-9\n") << QStringList() << At(1.5);
    QTest::addRow("a zoom too large for the screen")
        << QByteArray("[view]\nzoom=3\n") << QStringList() << QRect(5, 70, 1915, 819);
    QTest::addRow("full screen") << QByteArray("[view]\nzoom=1.5\nfullScreen=true\n")
                                 << QStringList() << QRect(0, 0, 1920, 1080);
    QTest::addRow("the command line wins") << QByteArray("[view]\nzoom=1.5\nfullScreen=true\n")
                                           << QStringList{"--scale", "2"} << At(2.0);
    QTest::addRow("corrupt") << Bytes("\x00\xff\xfe[[view\nzoom=\x01\x02\n\xff") << QStringList()
                             << At(1.0);
    QTest::addRow("nonsense values")
        << QByteArray("[view]\nzoom=-4\nfullScreen=maybe\nscreen=\n") << QStringList() << At(1.0);
}

void TestZoomStartX11::keptViewAtTheNextStart() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QRect, expected);
    ShownLesson lesson(QSize(1920, 1080));
    WriteWhole(lesson.SettingsFile(), settings);
    if (QTest::currentTestFailed()) {
        return;
    }
    lesson.Start(arguments);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect shown = lesson.X().Geometry(lesson.Window());
    QVERIFY2(Near(shown, expected), qPrintable(Describe(shown)));
    // And the program ends as ever, keeping a file it can read next time.
    lesson.Close();
    QSettings kept(lesson.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(kept.status(), QSettings::NoError);
    QVERIFY(kept.value(QStringLiteral("view/zoom")).toDouble() > 0);
}

void TestZoomStartX11::endingKeepsTheView() {
    ShownLesson lesson(QSize(1920, 1080));
    lesson.Start({QStringLiteral("--scale"), QStringLiteral("1.25")});
    if (QTest::currentTestFailed()) {
        return;
    }
    lesson.X().Focus(lesson.Window());
    lesson.X().PressKeyWith("Control_L", "equal");
    QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), At(1.5).size());
    lesson.Close();
    QSettings kept(lesson.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("view/zoom")).toDouble(), 1.5);
    QCOMPARE(kept.value(QStringLiteral("view/fullScreen")).toString(), QStringLiteral("false"));
    QCOMPARE(kept.value(QStringLiteral("view/screen")).toString(), QStringLiteral("screen"));
}

void TestZoomStartX11::twoScreensOfOneNameToldApart_data() {
    QTest::addColumn<QString>("kept");  // the screen the settings name
    QTest::addColumn<int>("xScreen");   // the X screen it opens on
    QTest::addRow("the first, by its name alone") << "screen" << 0;
    QTest::addRow("the second") << "screen (2)" << 1;
}

// Xvfb's two screens are both called "screen": each is kept and found again by its order.
void TestZoomStartX11::twoScreensOfOneNameToldApart() {
    QFETCH(QString, kept);
    QFETCH(int, xScreen);
    ShownLesson lesson(QSize(1280, 1024), QSize(1920, 1080));
    lesson.LookOnXScreen(xScreen);
    QVERIFY(QDir(lesson.SettingsFolder()).mkpath(QStringLiteral("org.example")));
    QFile file(lesson.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[view]\nzoom=1\nfullScreen=false\nscreen=%1\n").arg(kept).toUtf8());
    file.close();
    lesson.Start({});
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(lesson.X().ScreenSize(), xScreen == 0 ? QSize(1280, 1024) : QSize(1920, 1080));
    lesson.Close();
    QSettings written(lesson.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("view/screen")).toString(), kept);
}

void TestZoomStartX11::fittedZoomIsNotKept() {
    // A start on a small screen fits the lesson to it (x0.75)...
    QByteArray keptBytes;
    {
        ShownLesson small(QSize(640, 480));
        small.Start({});
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(Near(small.X().Geometry(small.Window()), QRect(2, 23, 638, 273)));
        small.Close();
        QFile kept(small.SettingsFile());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        keptBytes = kept.readAll();
    }
    // ...and the next one, on a large screen, shows it as the teacher asked: at x1.
    ShownLesson large(QSize(1920, 1080));
    QVERIFY(QDir(large.SettingsFolder()).mkpath(QStringLiteral("org.example")));
    QFile file(large.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(keptBytes);
    file.close();
    large.Start({});
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect shown = large.X().Geometry(large.Window());
    QVERIFY2(Near(shown, At(1.0)), qPrintable(Describe(shown) + QStringLiteral(", kept: ") +
                                              QString::fromUtf8(keptBytes)));
}

void TestZoomStartX11::commandLineIsForThatStartOnly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QRect>("started");
    QTest::addColumn<QByteArray>("key");  // pressed with Ctrl when not F11; empty for none
    QTest::addColumn<QRect>("afterKey");
    QTest::addColumn<double>("keptZoom");
    QTest::addColumn<bool>("keptFullScreen");
    // F11 chooses a window, which is kept.
    QTest::addRow("--fullscreen, F11") << QStringList{"--fullscreen"} << QRect(0, 0, 1920, 1080)
                                       << QByteArray("F11") << At(2.0) << 2.0 << false;
    QTest::addRow("--fullscreen, closed in full screen")
        << QStringList{"--fullscreen"} << QRect(0, 0, 1920, 1080) << QByteArray() << QRect() << 2.0
        << false;
    QTest::addRow("--scale") << QStringList{"--scale", "1.25"} << At(1.25) << QByteArray()
                             << QRect() << 2.0 << false;
    // Fitted to the screen at x2.25 already: Ctrl+plus changes nothing, and chooses nothing.
    QTest::addRow("--scale 3, Ctrl+plus at the largest that fits")
        << QStringList{"--scale", "3"} << QRect(5, 70, 1915, 819) << QByteArray("equal")
        << QRect(5, 70, 1915, 819) << 2.0 << false;
}

void TestZoomStartX11::commandLineIsForThatStartOnly() {
    QFETCH(QStringList, arguments);
    QFETCH(QRect, started);
    QFETCH(QByteArray, key);
    QFETCH(QRect, afterKey);
    QFETCH(double, keptZoom);
    QFETCH(bool, keptFullScreen);
    const QByteArray kept("[view]\nzoom=2\nfullScreen=false\nscreen=screen\n");
    ShownLesson lesson(QSize(1920, 1080));
    QVERIFY(QDir(lesson.SettingsFolder()).mkpath(QStringLiteral("org.example")));
    QFile file(lesson.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kept);
    file.close();
    lesson.Start(arguments);
    if (QTest::currentTestFailed()) {
        return;
    }
    QRect shown = lesson.X().Geometry(lesson.Window());
    QVERIFY2(Near(shown, started), qPrintable(Describe(shown)));
    if (arguments.contains(QStringLiteral("--fullscreen"))) {
        // The lesson whole at the top left, at the largest zoom that fits (x2.25 on 1920 x
        // 1080: 1915 x 819), the rest black.
        const QImage screen = lesson.X().Grab(lesson.Window());
        QCOMPARE(screen.pixel(1905, 812) & 0xFFFFFF, 0xEFE3AFU);  // the ground's bottom right
        QCOMPARE(screen.pixel(1919, 812) & 0xFFFFFF, 0U);
        QCOMPARE(screen.pixel(0, 1079) & 0xFFFFFF, 0U);
        QCOMPARE(screen.pixel(1919, 1079) & 0xFFFFFF, 0U);
    }
    if (!key.isEmpty()) {
        lesson.X().Focus(lesson.Window());
        if (key == "F11") {
            // Out of full screen at the zoom the teacher keeps.
            lesson.X().PressKey("F11");
        } else {
            lesson.X().PressKeyWith("Control_L", key.constData());
        }
        QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), afterKey.size());
        shown = lesson.X().Geometry(lesson.Window());
        QVERIFY2(Near(shown, afterKey), qPrintable(Describe(shown)));
    }
    // The close request comes after the key, in order.
    lesson.Close();
    // What the command line asked is not kept: the view kept before stays, unless a key
    // chose another.
    QSettings written(lesson.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("view/zoom")).toDouble(), keptZoom);
    QCOMPARE(written.value(QStringLiteral("view/fullScreen")).toString(),
             keptFullScreen ? QStringLiteral("true") : QStringLiteral("false"));
}

void TestZoomStartX11::settingsThatAreNoFileAreLeftAlone() {
    // A FIFO where the settings file should be: opening it would wait for a writer.
    ShownLesson lesson(QSize(1920, 1080));
    QVERIFY(QDir(lesson.SettingsFolder()).mkpath(QStringLiteral("org.example")));
    QVERIFY(QProcess::execute(QStringLiteral("mkfifo"), {lesson.SettingsFile()}) == 0);
    lesson.CaptureErrors();
    lesson.Start({});  // fails, not hangs, when the window never appears
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(Near(lesson.X().Geometry(lesson.Window()), At(1.0)), "not at the defaults");
    lesson.Close();  // within its time-out, with status 0
    // (Qt may add a warning of its own about the environment.)
    const QStringList lines = lesson.Errors()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .filter(QRegularExpression(QStringLiteral("^escalator: ")));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("not a regular file")),
             qPrintable(lines.first()));
    QVERIFY(QFileInfo(lesson.SettingsFile()).exists());
    QVERIFY(!QFileInfo(lesson.SettingsFile()).isFile());
}

// What a school's IT puts in /etc/xdg (here the test's own XDG_CONFIG_DIRS) is how the
// lesson opens for an account that never chose otherwise.
void TestZoomStartX11::schoolPresetForANewUser_data() {
    QTest::addColumn<QByteArray>("preset");
    QTest::addColumn<QRect>("expected");
    QTest::addRow("x1.5") << QByteArray("[view]\nzoom=1.5\n") << At(1.5);
    QTest::addRow("full screen") << QByteArray("[view]\nfullScreen=true\n")
                                 << QRect(0, 0, 1920, 1080);
}

void TestZoomStartX11::schoolPresetForANewUser() {
    QFETCH(QByteArray, preset);
    QFETCH(QRect, expected);
    ShownLesson lesson(QSize(1920, 1080));
    WriteWhole(lesson.SystemSettingsFile(), preset);
    if (QTest::currentTestFailed()) {
        return;
    }
    lesson.Start({});
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect shown = lesson.X().Geometry(lesson.Window());
    QVERIFY2(Near(shown, expected), qPrintable(Describe(shown)));
    lesson.Close();
    // Nothing chosen: the preset stays the school's, out of the user's file.
    QSettings kept(lesson.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(kept.status(), QSettings::NoError);
    QCOMPARE(kept.contains(QStringLiteral("view/zoom")), !preset.contains("zoom"));
    QCOMPARE(kept.contains(QStringLiteral("view/fullScreen")), !preset.contains("fullScreen"));
}

void TestZoomStartX11::keepFalseKeepsNothing() {
    // A shared account: x1.5 for everyone, and nothing of one lesson left for the next.
    ShownLesson lesson(QSize(1920, 1080));
    QVERIFY(QDir().mkpath(QFileInfo(lesson.SystemSettingsFile()).absolutePath()));
    QFile file(lesson.SystemSettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[view]\nzoom=1.5\nkeep=false\n");
    file.close();
    lesson.Start({});
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(Near(lesson.X().Geometry(lesson.Window()), At(1.5)));
    lesson.X().Focus(lesson.Window());
    lesson.X().PressKeyWith("Control_L", "equal");
    QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), At(2.0).size());
    lesson.Close();
    QVERIFY(!QFileInfo::exists(lesson.SettingsFile()));
    QVERIFY(!QFileInfo::exists(QFileInfo(lesson.SettingsFile()).absolutePath()));
}

// The logging categories are silent unless QT_LOGGING_RULES turns them on.
void TestZoomStartX11::traceOnlyWhenAskedFor_data() {
    QTest::addColumn<QString>("rules");  // empty: not set
    QTest::addColumn<QStringList>("traced");
    QTest::addRow("by default") << QString() << QStringList();
    QTest::addRow("all of them") << "escalator.*.info=true"
                                 << QStringList{"escalator.settings", "escalator.zoom"};
    QTest::addRow("the settings") << "escalator.settings.info=true"
                                  << QStringList{"escalator.settings"};
}

void TestZoomStartX11::traceOnlyWhenAskedFor() {
    QFETCH(QString, rules);
    QFETCH(QStringList, traced);
    ShownLesson lesson(QSize(1920, 1080));
    if (!rules.isEmpty()) {
        lesson.SetEnvironment(QStringLiteral("QT_LOGGING_RULES"), rules);
    }
    lesson.CaptureErrors();
    lesson.Start({QStringLiteral("--scale"), QStringLiteral("1.5")});
    if (QTest::currentTestFailed()) {
        return;
    }
    lesson.Close();
    const QString errors = lesson.Errors();
    QStringList categories;
    const QRegularExpression line(QStringLiteral("^(escalator\\.[a-z]+): "),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(errors); match.hasNext();) {
        const QString category = match.next().captured(1);
        if (!categories.contains(category)) {
            categories << category;
        }
    }
    categories.sort();
    QVERIFY2(categories == traced, qPrintable(errors));
}

void TestZoomStartX11::zoomBackToOneDrawsWhatAStartAtOneDraws_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("zoomInFirst");  // Ctrl+plus before Ctrl+0
    QTest::addRow("Ctrl+plus, Ctrl+0") << QStringList() << true;
    // Started scaled: the texts' fonts are first set up at a ratio other than 1.
    QTest::addRow("--scale 1.5, Ctrl+0") << QStringList{"--scale", "1.5"} << false;
    QTest::addRow("--scale 2, Ctrl+0") << QStringList{"--scale", "2"} << false;
}

void TestZoomStartX11::zoomBackToOneDrawsWhatAStartAtOneDraws() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, zoomInFirst);
    QImage atRest;
    QImage atOne;
    {
        ShownLesson lesson(QSize(1920, 1080));
        lesson.Start({});
        if (QTest::currentTestFailed()) {
            return;
        }
        atRest = SettledGrab(lesson);
        // The stepwise ride waiting for "次": the time display shows its digits.
        lesson.X().Click(lesson.Window(), kStepButton.x(), kStepButton.y());
        QVERIFY(WaitUntil([&] { return lesson.X().Grab(lesson.Window()) != atRest; }));
        atOne = SettledGrab(lesson);
    }
    ShownLesson lesson(QSize(1920, 1080));
    lesson.Start(arguments);
    if (QTest::currentTestFailed()) {
        return;
    }
    lesson.X().Focus(lesson.Window());
    if (zoomInFirst) {
        lesson.X().PressKeyWith("Control_L", "equal");
        QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), At(1.25).size());
        // Drawn at ×1.25 once its new right edge shows the picture's white sky.
        QVERIFY(WaitUntil([&] {
            return (lesson.X().PixelAt(lesson.Window(), At(1.25).width() - 40, 4) & 0xFFFFFF) ==
                   0xFFFFFF;
        }));
    }
    lesson.X().PressKeyWith("Control_L", "0");
    QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), kLesson);
    // Back at ×1 and at rest: the step button is where the click below goes. A window that
    // never looks as a start at 1 did is reported below, with the ride's frame.
    WaitUntil([&] { return lesson.X().Grab(lesson.Window()) == atRest; });
    lesson.X().Click(lesson.Window(), kStepButton.x(), kStepButton.y());
    WaitUntil([&] { return lesson.X().Grab(lesson.Window()) == atOne; });
    const QImage back = SettledGrab(lesson);
    QCOMPARE(back.size(), atOne.size());
    int differ = 0;
    for (int y = 0; y < back.height(); ++y) {
        for (int x = 0; x < back.width(); ++x) {
            differ += (back.pixel(x, y) & 0xFFFFFF) != (atOne.pixel(x, y) & 0xFFFFFF);
        }
    }
    if (differ != 0) {
        atOne.save(QDir::temp().filePath(QStringLiteral("escalator-at-one.png")));
        back.save(QDir::temp().filePath(QStringLiteral("escalator-back-to-one.png")));
    }
    QCOMPARE(differ, 0);
}

// A kept zoom too large for the screen is fitted to it before anything is drawn: the
// pictures are drawn once, at the zoom the window paints at, which Qt may take a hair off
// the fitted one (1.199997 for 1.2 on 1024 x 768).
void TestZoomStartX11::keptZoomDrawsItsPicturesOnce_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("ratio");  // as the drawing names it
    QTest::addRow("kept 3 on 1024 x 768") << QSize(1024, 768) << "1.2";
    QTest::addRow("kept 3 on 1920 x 1080") << QSize(1920, 1080) << "2.25";
    QTest::addRow("kept 3 on 2600 x 1200") << QSize(2600, 1200) << "3";
}

void TestZoomStartX11::keptZoomDrawsItsPicturesOnce() {
    QFETCH(QSize, screen);
    QFETCH(QString, ratio);
    ShownLesson lesson(screen);
    QVERIFY(QDir(lesson.SettingsFolder()).mkpath(QStringLiteral("org.example")));
    QFile file(lesson.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[view]\nzoom=3\nfullScreen=false\n");
    file.close();
    lesson.SetEnvironment(QStringLiteral("QT_LOGGING_RULES"),
                          QStringLiteral("escalator.pictures.debug=true"));
    lesson.CaptureErrors();
    lesson.Start({});
    if (QTest::currentTestFailed()) {
        return;
    }
    // Ended, so that every drawing started has been made.
    lesson.Close();
    const QString said = lesson.Errors();
    QStringList drawn;  // the ratios
    const QRegularExpression drawing(QStringLiteral("drawing the pictures at (\\S+)"));
    for (auto match = drawing.globalMatch(said); match.hasNext();) {
        drawn << match.next().captured(1);
    }
    QVERIFY2(drawn == QStringList{ratio}, qPrintable(said));
}

// The test itself shows nothing.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestZoomStartX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_zoom_start_x11.moc"
