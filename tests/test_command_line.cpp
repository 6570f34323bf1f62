#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// The program's own options answer at once, with no display to show a window on; a
// mistake is named in one line before the usage; Qt's own options pass.
class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    void answersWithoutAWindow_data();
    void answersWithoutAWindow();
};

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
    QTest::addRow("Qt's options, then --bogus")
        << QStringList{"-platform", "offscreen", "--bogus"} << 2 << ""
        << "escalator: Unknown option 'bogus'.";
}

void TestCommandLine::answersWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, firstError);

    // No display at all: an answer that tried to open the window would fail here instead.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ESCALATOR_EXE), arguments);
    QVERIFY(program.waitForFinished(10000));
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
