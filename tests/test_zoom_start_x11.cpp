// Where and how big the lesson opens: at the design place the first time, as the teacher
// last left it after that, always whole on the screen (a small one too), whatever the
// settings file holds.

#include "shown_lesson.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

QString Describe(const QRect& r) {
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.left())
        .arg(r.top());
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
    QVERIFY(QDir(lesson.SettingsFolder()).mkpath(QStringLiteral("org.example")));
    QFile file(lesson.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(settings), settings.size());
    file.close();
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
    QTest::addColumn<bool>("pressF11");
    QTest::addColumn<QRect>("afterF11");
    QTest::addRow("--fullscreen") << QStringList{"--fullscreen"} << QRect(0, 0, 1920, 1080) << true
                                  << At(2.0);
    QTest::addRow("--scale") << QStringList{"--scale", "1.25"} << At(1.25) << false << QRect();
}

void TestZoomStartX11::commandLineIsForThatStartOnly() {
    QFETCH(QStringList, arguments);
    QFETCH(QRect, started);
    QFETCH(bool, pressF11);
    QFETCH(QRect, afterF11);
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
    if (pressF11) {
        // The lesson whole at the top left, at the largest zoom that fits (x2.25 on 1920 x
        // 1080: 1915 x 819), the rest black.
        const QImage screen = lesson.X().Grab(lesson.Window());
        QCOMPARE(screen.pixel(1905, 812) & 0xFFFFFF, 0xEFE3AFU);  // the ground's bottom right
        QCOMPARE(screen.pixel(1919, 812) & 0xFFFFFF, 0U);
        QCOMPARE(screen.pixel(0, 1079) & 0xFFFFFF, 0U);
        QCOMPARE(screen.pixel(1919, 1079) & 0xFFFFFF, 0U);
    }
    if (pressF11) {
        // Out of full screen at the zoom the teacher keeps.
        lesson.X().Focus(lesson.Window());
        lesson.X().PressKey("F11");
        QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), afterF11.size());
        shown = lesson.X().Geometry(lesson.Window());
        QVERIFY2(Near(shown, afterF11), qPrintable(Describe(shown)));
    }
    lesson.Close();
    // What the command line asked is not kept; F11 chose a window, which is.
    QSettings written(lesson.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("view/zoom")).toDouble(), 2.0);
    QCOMPARE(written.value(QStringLiteral("view/fullScreen")).toString(), QStringLiteral("false"));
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
    QImage atOne;
    {
        ShownLesson lesson(QSize(1920, 1080));
        lesson.Start({});
        if (QTest::currentTestFailed()) {
            return;
        }
        // The stepwise ride waiting for "次": the time display shows its digits.
        lesson.X().Click(lesson.Window(), kStepButton.x(), kStepButton.y());
        QTest::qWait(2500);
        atOne = lesson.X().Grab(lesson.Window());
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
        QTest::qWait(300);
    }
    lesson.X().PressKeyWith("Control_L", "0");
    QTRY_COMPARE(lesson.X().Geometry(lesson.Window()).size(), kLesson);
    QTest::qWait(300);
    lesson.X().Click(lesson.Window(), kStepButton.x(), kStepButton.y());
    QTest::qWait(2500);
    const QImage back = lesson.X().Grab(lesson.Window());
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

// The test itself shows nothing.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestZoomStartX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_zoom_start_x11.moc"
