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
    QVERIFY2(said.contains(QLatin1String("DISPLAY")), qPrintable(said));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

void TestStartupFailure::windowSystemFails_data() {
    QTest::addColumn<QString>("variables");  // NAME=value;...
    QTest::addColumn<QString>("named");      // what the line must name
    QTest::addRow("DISPLAY unreachable") << "DISPLAY=:999"
                                         << ":999";
    QTest::addRow("DISPLAY garbage") << "DISPLAY=garbage"
                                     << "garbage";
    QTest::addRow("no such platform") << "QT_QPA_PLATFORM=nonsense"
                                      << "nonsense";
    // Without Qt's Wayland plugin the line names the package that brings it instead.
    const bool waylandPlugin =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms/libqwayland-generic.so"));
    QTest::addRow("Wayland without a compositor")
        << "QT_QPA_PLATFORM=wayland;WAYLAND_DISPLAY=wayland-gone"
        << (waylandPlugin ? "wayland-gone" : "qt6-wayland");
    // A Wayland desktop with an X server beside it, neither answering: both are tried.
    QTest::addRow("X11 and Wayland both gone")
        << "DISPLAY=:999;WAYLAND_DISPLAY=wayland-gone" << (waylandPlugin ? "wayland-gone" : ":999");
    // Qt's other platforms: one that gives up with its own fatal message, one that starts
    // without a screen, one without fonts whose windows nobody sees.
    QTest::addRow("eglfs") << "QT_QPA_PLATFORM=eglfs"
                           << "\"eglfs\"";
    QTest::addRow("linuxfb without a framebuffer")
        << "QT_QPA_PLATFORM=linuxfb;QT_QPA_FB_DISABLE_INPUT=1"
        << "\"linuxfb\" has no screen";
    QTest::addRow("minimal") << "QT_QPA_PLATFORM=minimal"
                             << "\"minimal\"";
    QTest::addRow("negative scale factor") << "QT_SCALE_FACTOR=-2"
                                           << "QT_SCALE_FACTOR";
    QTest::addRow("zero scale factor") << "QT_SCALE_FACTOR=0"
                                       << "QT_SCALE_FACTOR";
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
    QTest::addColumn<QString>("named");
    const QString fatal = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.");
    QTest::addRow("Wayland plugin missing")
        << QStringList{"Could not find the Qt platform plugin \"wayland\" in \"\"", fatal}
        << "qt6-wayland";
    QTest::addRow("plugin that does not load")
        << QStringList{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it "
                       "was found.",
                       fatal}
        << "eglfs";
    QTest::addRow("nothing said but the end") << QStringList{fatal} << "log in";
    QTest::addRow("neither window system answers")
        << QStringList{"could not connect to display :0", "Failed to create wl_display", fatal}
        << "nor the Wayland compositor at \"wayland-0\"";
}

void TestStartupFailure::lineForWhatQtSaid() {
    QFETCH(QStringList, qtSaid);
    QFETCH(QString, named);
    std::vector<std::string> said;
    for (const QString& s : qtSaid) {
        said.push_back(s.toStdString());
    }
    const QString line = QString::fromStdString(WindowSystemFailure(said, ":0", "wayland-0"));
    QVERIFY2(line.startsWith(QLatin1String("escalator: ")), qPrintable(line));
    QVERIFY2(line.contains(named), qPrintable(line));
    QVERIFY2(!line.contains('\n'), qPrintable(line));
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
