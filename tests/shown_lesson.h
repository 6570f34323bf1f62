// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "own_x_server.h"
#include "x_session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The program's own process shown on an X server of the test's own, with a settings folder
// of its own (XDG_CONFIG_HOME) that the test may fill before the start and read after, and
// a system folder of its own (XDG_CONFIG_DIRS) for what a school presets.
class ShownLesson {
  public:
    explicit ShownLesson(QSize screen, QSize second = QSize()) : server_(screen, second) {}
    ~ShownLesson() { Stop(); }

    bool ServerRunning() const { return server_.Running(); }
    QString SettingsFolder() const { return settings_.path(); }
    XSession& X() { return *x_; }
    XSession::Window Window() const { return window_; }
    qint64 ProcessId() const { return program_.processId(); }

    // The X screen the window is looked for on, of a server with two (0 unless told).
    void LookOnXScreen(int number) { xScreen_ = number; }

    // A variable of the program's environment beyond those Start() sets.
    void SetEnvironment(const QString& name, const QString& value) { extra_.insert(name, value); }

    // Standard error kept for Errors() instead of passed on; call before Start().
    void CaptureErrors() { captureErrors_ = true; }
    QString Errors() { return QString::fromLocal8Bit(program_.readAllStandardError()); }

    // The settings file the program reads and writes.
    QString SettingsFile() const {
        return settings_.filePath(QStringLiteral("org.example/escalator.conf"));
    }

    // The system's settings file, as /etc/xdg/org.example/escalator.conf is by default.
    QString SystemSettingsFile() const {
        return settings_.filePath(QStringLiteral("xdg/org.example/escalator.conf"));
    }

    // Starts the program with `arguments` and waits for its window to be drawn.
    void Start(const QStringList& arguments) {
        QVERIFY2(server_.Running(), "Xvfb did not start");
        x_ = std::make_unique<XSession>(
            qPrintable(server_.Display() + QStringLiteral(".%1").arg(xScreen_)));
        QVERIFY(x_->Connected());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server_.Display());
        environment.remove(QStringLiteral("XAUTHORITY"));
        environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), settings_.filePath("xdg"));
        environment.insert(extra_);
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(captureErrors_ ? QProcess::ForwardedOutputChannel
                                                      : QProcess::ForwardedChannels);
        program_.start(QStringLiteral(ESCALATOR_EXE), arguments);
        QVERIFY(program_.waitForStarted());
        window_ = x_->WaitForWindow(QStringLiteral("比例と反比例"), 10000);
        QVERIFY2(window_ != 0, "the lesson window did not appear");
        // Drawn once it shows the picture's white sky in its top right corner: as long as
        // the window may take to appear, since a busy machine may delay its first paint too.
        // The size is read at each look, as a window may be mapped before its last resize.
        QTRY_VERIFY2_WITH_TIMEOUT(SkyShown(), qPrintable(NotDrawnYet()), 10000);
    }

    // Asks the window to close, as a window frame's close button does, and waits for the
    // program to end.
    void Close() {
        x_->RequestClose(window_);
        QVERIFY(program_.waitForFinished(10000));
        QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_.exitCode(), 0);
    }

    void Stop() {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
    }

  private:
    QPoint SkyPoint() { return QPoint(x_->Geometry(window_).width() - 40, 4); }
    bool SkyShown() {
        const QPoint at = SkyPoint();
        return (x_->PixelAt(window_, at.x(), at.y()) & 0xFFFFFF) == 0xFFFFFF;
    }
    QString NotDrawnYet() {
        const QRect shown = x_->Geometry(window_);
        const QPoint at = SkyPoint();
        return QStringLiteral(
                   "the window, %1 x %2 at (%3, %4), shows %5 at (%6, %7), not the white sky")
            .arg(shown.width())
            .arg(shown.height())
            .arg(shown.x())
            .arg(shown.y())
            .arg(x_->PixelAt(window_, at.x(), at.y()), 6, 16, QLatin1Char('0'))
            .arg(at.x())
            .arg(at.y());
    }

    OwnXServer server_;
    QTemporaryDir settings_;
    QProcessEnvironment extra_;
    QProcess program_;
    std::unique_ptr<XSession> x_;
    XSession::Window window_ = 0;
    bool captureErrors_ = false;
    int xScreen_ = 0;
};
