// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "startup_checks.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

// Started where no window can be shown, the program says so in one line and ends with a
// failure status instead of aborting with a core dump.
class TestStartupFailure : public QObject {
    Q_OBJECT
  private slots:
    void noDisplay_data();
    void noDisplay();
    void windowSystemFails_data();
    void windowSystemFails();
    void displayGivenOnTheCommandLine_data();
    void displayGivenOnTheCommandLine();
    void lineForWhatQtSaid_data();
    void lineForWhatQtSaid();
    void noJapaneseFace();
};

namespace {

QProcessEnvironment Without(std::initializer_list<const char*> variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* v : variables) {
        environment.remove(QString::fromLatin1(v));
    }
    return environment;
}

// Runs the program to its end and returns what it wrote on standard error.
QString Run(const QProcessEnvironment& environment, QProcess& program,
            const QStringList& arguments = {}) {
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), arguments);
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        return QStringLiteral("(still running after 10 s)");
    }
    return QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
}

}  // namespace

void TestStartupFailure::noDisplay_data() {
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM, empty for unset
    QTest::addRow("default platform") << "";
    QTest::addRow("X11 chosen") << "xcb";
    QTest::addRow("Wayland chosen") << "wayland";
}

void TestStartupFailure::noDisplay() {
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort, no core dump
    QVERIFY(program.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
    QCOMPARE(said.count('\n'), 0);
#ifdef ESCALATOR_DISPLAY_CHECK
    QCOMPARE(said, QStringLiteral("escalator: no display to show the lesson window on: neither "
                                  "DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"));
#else
    // No display check of the program's own: Qt's failure speaks, naming the display.
    QVERIFY2(said.contains(QLatin1String("DISPLAY")), qPrintable(said));
#endif
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

void TestStartupFailure::windowSystemFails_data() {
    QTest::addColumn<QString>("variables");  // NAME=value;...
    QTest::addColumn<QString>("named");      // the phrase that tells this line from the others
    QTest::addRow("DISPLAY unreachable")
        << "DISPLAY=:999"
        << "no X server answers at the display \":999\" that DISPLAY names";
    QTest::addRow("DISPLAY garbage") << "DISPLAY=garbage"
                                     << "DISPLAY is set to \"garbage\", which names no display";
    QTest::addRow("no such platform")
        << "QT_QPA_PLATFORM=nonsense"
        << "there is no window system called \"nonsense\" (QT_QPA_PLATFORM)";
    // Without Qt's Wayland plugin the line names the package that brings it instead.
    const bool waylandPlugin =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms/libqwayland-generic.so"));
    QTest::addRow("Wayland without a compositor")
        << "QT_QPA_PLATFORM=wayland;WAYLAND_DISPLAY=wayland-gone"
        << (waylandPlugin
                ? "no Wayland compositor answers at \"wayland-gone\" (WAYLAND_DISPLAY)"
                : "the Wayland support of Qt is not installed: install the package qt6-wayland");
    // A Wayland desktop with an X server beside it, neither answering: both are tried.
    QTest::addRow("X11 and Wayland both gone")
        << "DISPLAY=:999;WAYLAND_DISPLAY=wayland-gone"
        << (waylandPlugin ? "neither the X server at \":999\" (DISPLAY) nor the Wayland "
                            "compositor at \"wayland-gone\" (WAYLAND_DISPLAY) answers"
                          : "no X server answers at the display \":999\" that DISPLAY names");
    // Qt's other platforms: one that gives up with its own fatal message, one that starts
    // without a screen, one without fonts whose windows nobody sees.
    const char* const another =
        ": unset QT_QPA_PLATFORM, or set it to the desktop's (xcb for "
        "X11, wayland)";
    QTest::addRow("eglfs") << "QT_QPA_PLATFORM=eglfs"
                           << QStringLiteral("the window system \"eglfs\" could not be started") +
                                  another;
    QTest::addRow("linuxfb without a framebuffer")
        << "QT_QPA_PLATFORM=linuxfb;QT_QPA_FB_DISABLE_INPUT=1"
        << QStringLiteral("the window system \"linuxfb\" has no screen") + another;
    QTest::addRow("minimal") << "QT_QPA_PLATFORM=minimal"
                             << QStringLiteral(
                                    "the window system \"minimal\" has no fonts and "
                                    "shows no window") +
                                    another;
    QTest::addRow("negative scale factor")
        << "QT_SCALE_FACTOR=-2"
        << "QT_SCALE_FACTOR is \"-2\", which is no size: unset it, or set it to a number "
           "above 0 (2 shows everything twice as big)";
    QTest::addRow("zero scale factor") << "QT_SCALE_FACTOR=0"
                                       << "QT_SCALE_FACTOR is \"0\", which is no size";
}

void TestStartupFailure::windowSystemFails() {
    QFETCH(QString, variables);
    QFETCH(QString, named);
    QTemporaryDir runtime;  // where no compositor has its socket
    QProcessEnvironment environment =
        Without({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"});
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!variables.contains(QLatin1String("DISPLAY="))) {
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999"));
    }
    for (const QString& v : variables.split(';')) {
        environment.insert(v.section('=', 0, 0), v.section('=', 1));
    }
    QProcess program;
    const QString said = Run(environment, program);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort, no core dump
    QCOMPARE(program.exitCode(), 2);
    QVERIFY2(said.count('\n') == 0, qPrintable(said));
    QVERIFY2(said.startsWith(QLatin1String("escalator: ")), qPrintable(said));
    QVERIFY2(said.contains(named), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("einstall")), qPrintable(said));
}

void TestStartupFailure::displayGivenOnTheCommandLine_data() {
    QTest::addColumn<QString>("option");
    QTest::addRow("-display") << "-display";
    QTest::addRow("--display") << "--display";
}

// Qt's own -display option names the X server as DISPLAY does: with DISPLAY unset the
// program goes on to Qt, which finds that server unreachable.
void TestStartupFailure::displayGivenOnTheCommandLine() {
    QFETCH(QString, option);
    QTemporaryDir runtime;
    QProcessEnvironment environment =
        Without({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"});
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    const QString said = Run(environment, program, {option, QStringLiteral(":999")});
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QVERIFY2(said.contains(QLatin1String(":999")), qPrintable(said));
}

void TestStartupFailure::lineForWhatQtSaid_data() {
    QTest::addColumn<QStringList>("qtSaid");
    QTest::addColumn<QString>("display");  // DISPLAY's value; WAYLAND_DISPLAY is wayland-0
    QTest::addColumn<QString>("line");     // the whole line, after its common start
    const QString fatal = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.");
    QTest::addRow("Wayland plugin missing")
        << QStringList{"Could not find the Qt platform plugin \"wayland\" in \"\"", fatal} << ":0"
        << "the Wayland support of Qt is not installed: install the package qt6-wayland "
           "(Debian, Ubuntu), or set QT_QPA_PLATFORM=xcb to use X11";
    QTest::addRow("no such plugin")
        << QStringList{"Could not find the Qt platform plugin \"nonsense\" in \"\"", fatal} << ":0"
        << "there is no window system called \"nonsense\" (QT_QPA_PLATFORM): unset "
           "QT_QPA_PLATFORM, or set it to xcb (X11) or wayland";
    QTest::addRow("plugin that does not load")
        << QStringList{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it "
                       "was found.",
                       fatal}
        << ":0"
        << "the window system \"eglfs\" could not be started: unset QT_QPA_PLATFORM, or set it "
           "to the desktop's (xcb for X11, wayland)";
    QTest::addRow("nothing said but the end")
        << QStringList{fatal} << ":0"
        << "no window system could be started: log in to a desktop and start it there";
    QTest::addRow("no X server")
        << QStringList{"could not connect to display :0", fatal} << ":0"
        << "no X server answers at the display \":0\" that DISPLAY names: start the lesson "
           "from the desktop, or set DISPLAY to the desktop's display (usually :0)";
    QTest::addRow("DISPLAY that names no display")
        << QStringList{"could not connect to display garbage", fatal} << "garbage"
        << "DISPLAY is set to \"garbage\", which names no display: set it to the desktop's "
           "display (usually :0), or start the lesson from the desktop";
    QTest::addRow("no Wayland compositor")
        << QStringList{"Failed to create wl_display", fatal} << ":0"
        << "no Wayland compositor answers at \"wayland-0\" (WAYLAND_DISPLAY): log in to the "
           "desktop again, or set QT_QPA_PLATFORM=xcb to use X11";
    QTest::addRow("neither window system answers")
        << QStringList{"could not connect to display :0", "Failed to create wl_display", fatal}
        << ":0"
        << "neither the X server at \":0\" (DISPLAY) nor the Wayland compositor at "
           "\"wayland-0\" (WAYLAND_DISPLAY) answers: log in to the desktop again and start "
           "the lesson there";
}

void TestStartupFailure::lineForWhatQtSaid() {
    QFETCH(QStringList, qtSaid);
    QFETCH(QString, display);
    QFETCH(QString, line);
    std::vector<std::string> said;
    for (const QString& s : qtSaid) {
        said.push_back(s.toStdString());
    }
    QCOMPARE(QString::fromStdString(
                 WindowSystemFailure(said, display.toLocal8Bit().constData(), "wayland-0")),
             QStringLiteral("escalator: cannot show the lesson window: ") + line);
}

// A build from source on a system without the font package: fontconfig knows no face
// with Japanese characters. The message window closes at once on the offscreen platform.
void TestStartupFailure::noJapaneseFace() {
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                "  <cachedir>%1</cachedir>\n</fontconfig>\n")
                     .arg(dir.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = Without({"QT_QPA_PLATFORM"});
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    QProcess program;
    const QString said = Run(environment, program);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    const QStringList ours =
        said.split('\n').filter(QRegularExpression(QStringLiteral("^escalator: ")));
    QCOMPARE(ours, QStringList{QString::fromUtf8(kNoJapaneseFace)});
}

QTEST_GUILESS_MAIN(TestStartupFailure)
#include "test_startup_failure.moc"
