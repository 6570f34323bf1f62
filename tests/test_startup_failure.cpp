#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// Started where no window can be shown, the program says so in one line and ends with a
// failure status instead of aborting with a core dump.
class TestStartupFailure : public QObject {
    Q_OBJECT
  private slots:
    void noDisplay_data();
    void noDisplay();
};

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

QTEST_GUILESS_MAIN(TestStartupFailure)
#include "test_startup_failure.moc"
