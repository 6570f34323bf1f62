// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "command_line.h"
#include "zoom_steps.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <optional>

// The program's own options answer at once, with no display to show a window on; a
// mistake is named in one line before the usage; Qt's own options pass.
class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void request_data();
    void request();
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
    void nonsenseZoomIsNamedAndLeftOut_data();
    void nonsenseZoomIsNamedAndLeftOut();
    void zoomOutsideTheRangeIsKeptToIt_data();
    void zoomOutsideTheRangeIsKeptToIt();
    void helpInTheLocalesLanguage_data();
    void helpInTheLocalesLanguage();

  private:
    // `locale`: LC_ALL's value; the English texts whatever the machine's locale by default.
    static void Run(QProcess& program, const QStringList& arguments,
                    const QString& locale = QStringLiteral("C.UTF-8"));
};

void TestCommandLine::Run(QProcess& program, const QStringList& arguments, const QString& locale) {
    // No display at all: an answer that tried to open the window would fail here instead.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), arguments);
    QVERIFY(program.waitForFinished(10000));
}

// What the command line asks for, read in this process: the window and how it starts, or
// the status to end with at once.
void TestCommandLine::request_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<bool>("showWindow");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<std::optional<double>>("zoom");
    QTest::addColumn<bool>("fullScreen");
    const std::optional<double> none;
    QTest::addRow("nothing") << QStringList{} << true << 0 << none << false;
    QTest::addRow("--fullscreen") << QStringList{"--fullscreen"} << true << 0 << none << true;
    QTest::addRow("-fullscreen") << QStringList{"-fullscreen"} << true << 0 << none << true;
    QTest::addRow("--scale 1.5") << QStringList{"--scale", "1.5"} << true << 0 << std::optional(1.5)
                                 << false;
    QTest::addRow("--scale=2 --fullscreen")
        << QStringList{"--scale=2", "--fullscreen"} << true << 0 << std::optional(2.0) << true;
    QTest::addRow("--scale 40, taken down to 3, the largest the help names")
        << QStringList{"--scale", "40"} << true << 0 << std::optional(3.0) << false;
    QTest::addRow("--scale 0, left out")
        << QStringList{"--scale", "0"} << true << 0 << none << false;
    QTest::addRow("Qt's options") << QStringList{"-platform", "offscreen",     "-display",
                                                 ":9",        "-style=Fusion", "-reverse"}
                                  << true << 0 << none << false;
    QTest::addRow("--help") << QStringList{"--help"} << false << 0 << none << false;
    QTest::addRow("--version") << QStringList{"--version"} << false << 0 << none << false;
    QTest::addRow("--bogus") << QStringList{"--bogus"} << false << 2 << none << false;
    QTest::addRow("an argument") << QStringList{"lesson"} << false << 2 << none << false;
    QTest::addRow("--scale without its value")
        << QStringList{"--scale"} << false << 2 << none << false;
}

void TestCommandLine::request() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, showWindow);
    QFETCH(int, exitStatus);
    QFETCH(std::optional<double>, zoom);
    QFETCH(bool, fullScreen);
    const CommandLineRequest read = ReadCommandLine(QStringList{"escalator"} + arguments);
    QCOMPARE(read.showWindow, showWindow);
    QCOMPARE(read.exitStatus, exitStatus);
    if (showWindow) {
        QCOMPARE(read.zoom, zoom);
        QCOMPARE(read.fullScreen, fullScreen);
    }
}

void TestCommandLine::answersWithoutAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");      // standard output, whole; "usage" for the help
    QTest::addColumn<QString>("firstError");  // standard error's first line, empty for none

    const QString version = QStringLiteral("escalator " ESCALATOR_VERSION "\n");
    QTest::addRow("--help") << QStringList{"--help"} << 0 << "usage"
                            << "";
    QTest::addRow("-h") << QStringList{"-h"} << 0 << "usage"
                        << "";
    QTest::addRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::addRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::addRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                             << "escalator: Unknown option 'bogus'.";
    QTest::addRow("-x") << QStringList{"-x"} << 2 << ""
                        << "escalator: Unknown option 'x'.";
    QTest::addRow("an argument") << QStringList{"lesson"} << 2 << ""
                                 << "escalator: unexpected argument 'lesson'";
    // Qt's options, with their values, are not taken for mistakes.
    QTest::addRow("Qt's options, then --version")
        << QStringList{"-platform",     "offscreen", "-display", ":9",
                       "-style=Fusion", "-reverse",  "--version"}
        << 0 << version << "";
    QTest::addRow("--scale 1.5 --fullscreen --version")
        << QStringList{"--scale", "1.5", "--fullscreen", "--version"} << 0 << version << "";
    QTest::addRow("--scale without its value") << QStringList{"--scale"} << 2 << ""
                                               << "escalator: Missing value after '--scale'.";
    QTest::addRow("Qt's options, then --bogus")
        << QStringList{"-platform", "offscreen", "--bogus"} << 2 << ""
        << "escalator: Unknown option 'bogus'.";
}

void TestCommandLine::answersWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, firstError);

    QProcess program;
    Run(program, arguments);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);

    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
    if (output == QLatin1String("usage")) {
        QVERIFY2(said.startsWith(QLatin1String("Usage: escalator [options]\n")), qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("--help")), qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("--version")), qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("platformtheme")), qPrintable(said));
    } else {
        QCOMPARE(said, output);
    }
    if (firstError.isEmpty()) {
        QCOMPARE(complained, QString());
    } else {
        QCOMPARE(complained.section(QLatin1Char('\n'), 0, 0), firstError);
        // The usage follows the one line.
        QVERIFY2(complained.section(QLatin1Char('\n'), 1, 1) ==
                     QLatin1String("Usage: escalator [options]"),
                 qPrintable(complained));
    }
}

// A zoom that makes no sense is named in exactly one line and left out: the rest of the
// command line goes on (here --version, which answers without a window).
void TestCommandLine::nonsenseZoomIsNamedAndLeftOut_data() {
    QTest::addColumn<QString>("value");
    for (const char* value : {"0", "-2", "-0.5", "big", "1.5x", "nan", "inf", ""}) {
        QTest::addRow("--scale '%s'", value) << QString::fromLatin1(value);
    }
}

void TestCommandLine::nonsenseZoomIsNamedAndLeftOut() {
    QFETCH(QString, value);
    QProcess program;
    Run(program, {QStringLiteral("--scale=") + value, QStringLiteral("--version")});
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()),
             QStringLiteral("escalator " ESCALATOR_VERSION "\n"));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("escalator: --scale '%1' is not a zoom (a number above 0); left out\n")
                 .arg(value));
}

// A zoom beyond the range the help names (0.5 to 3) is taken to its nearest end, in one
// line: no mistake, the rest of the command line goes on.
void TestCommandLine::zoomOutsideTheRangeIsKeptToIt_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("used");
    QTest::addRow("99") << "99"
                        << "3";
    QTest::addRow("40") << "40"
                        << "3";
    QTest::addRow("3.01") << "3.01"
                          << "3";
    QTest::addRow("0.25") << "0.25"
                          << "0.5";
    QTest::addRow("0.01") << "0.01"
                          << "0.5";
}

void TestCommandLine::zoomOutsideTheRangeIsKeptToIt() {
    QFETCH(QString, value);
    QFETCH(QString, used);
    QProcess program;
    Run(program, {QStringLiteral("--scale"), value, QStringLiteral("--version")});
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()),
             QStringLiteral("escalator " ESCALATOR_VERSION "\n"));
    QCOMPARE(
        QString::fromLocal8Bit(program.readAllStandardError()),
        QStringLiteral("escalator: --scale %1 is outside 0.5 to 3; %2 is used\n").arg(value, used));
}

// --help in Japanese under a Japanese locale, in English under any other; the same options
// either way, each with its text, and a mistake's usage line in the same language.
void TestCommandLine::helpInTheLocalesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QStringList>("described");  // a word of each option's text, in order
    const QString english = QStringLiteral("Usage: escalator [options]");
    const QStringList englishWords{"help", "version", "times as big", "whole screen"};
    const QString japanese = QStringLiteral("使い方: escalator [オプション]");
    const QStringList japaneseWords{"ヘルプ", "バージョン", "倍の大きさ", "全画面"};
    QTest::addRow("C") << "C.UTF-8" << english << englishWords;
    QTest::addRow("en_US") << "en_US.UTF-8" << english << englishWords;
    QTest::addRow("de_DE") << "de_DE.UTF-8" << english << englishWords;
    QTest::addRow("ja_JP") << "ja_JP.UTF-8" << japanese << japaneseWords;
}

void TestCommandLine::helpInTheLocalesLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, usage);
    QFETCH(QStringList, described);
    QProcess help;
    Run(help, {QStringLiteral("--help")}, locale);
    QCOMPARE(help.exitCode(), 0);
    const QString said = QString::fromUtf8(help.readAllStandardOutput());
    QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), usage);
    const QStringList options{"  -h, --help ", "  -v, --version ", "  --scale <Z> ",
                              "  --fullscreen "};
    qsizetype from = 0;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const qsizetype at = said.indexOf(options[i], from);
        QVERIFY2(at > from, qPrintable(options[i] + QStringLiteral(" missing in ") + said));
        const qsizetype next =
            i + 1 < options.size() ? said.indexOf(options[i + 1], at) : said.size();
        QVERIFY2(said.mid(at, next - at).contains(described[i]), qPrintable(said));
        from = at;
    }
    QVERIFY2(!said.contains(QLatin1String("platformtheme")), qPrintable(said));
    QVERIFY(said.endsWith(QLatin1Char('\n')));
    QProcess mistake;
    Run(mistake, {QStringLiteral("--bogus")}, locale);
    QCOMPARE(mistake.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(mistake.readAllStandardError()).section(QLatin1Char('\n'), 1, 1),
             usage);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
