// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The teacher's picture keys on the real window under a Wayland compositor (weston,
// headless, with the tests' seat): Ctrl+Shift+C puts the window's very pixels on the
// Wayland clipboard, as another client reads them, and Ctrl+S writes them as a PNG. The
// keys go through Qt's window system interface to the window, which the compositor has
// made active, as its own would.

#include "lesson_program.h"
#include "screen_probe.h"
#include "weston_shot.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

class TestTeacherKeysWayland : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyPutsTheWindowOnTheClipboard();
    void saveWritesTheWindowAsPng();

  private:
    QWindow* Window() { return program_->window.windowHandle(); }
    // The window as it painted itself, one device pixel a pixel.
    QImage Painted() {
        return program_->window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    std::unique_ptr<LessonProgram> program_;
};

namespace {

// The clipboard's image as another client reads it (its window given the focus, as a
// program pasted into has); null when it cannot.
QImage ClipboardFromOutside() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pasted.png"));
    QProcess reader;
    reader.start(QStringLiteral(ESCALATOR_CLIPBOARD_READER), {file});
    // This process owns the clipboard: it answers the reader's request as its events come.
    if (!reader.waitForStarted() ||
        !QTest::qWaitFor([&reader] { return reader.state() == QProcess::NotRunning; }, 20000) ||
        reader.exitCode() != 0) {
        return QImage();
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void TestTeacherKeysWayland::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
             "these tests need a Wayland compositor (WAYLAND_DISPLAY; ./test.sh starts weston)");
    PrepareApplication();
}

void TestTeacherKeysWayland::init() {
    program_ = std::make_unique<LessonProgram>();
    program_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program_->window));
    // The keys are the active window's: the compositor gives it the seat's keyboard.
    QTRY_VERIFY2(program_->window.isActiveWindow(),
                 "weston never made the window active (is the tests' seat loaded? "
                 "scripts/weston.sh)");
}

void TestTeacherKeysWayland::cleanup() {
    program_->zoom.ZoomTo(1.0);
    program_.reset();
}

void TestTeacherKeysWayland::copyPutsTheWindowOnTheClipboard() {
    // At a fractional ratio, where the picture is larger than the window's size. Once in
    // the process: weston takes a new clipboard only with a newer input serial than the
    // last one's, and the keys made here bring none (a teacher's each do).
    program_->zoom.ZoomTo(1.25);
    QTRY_COMPARE(program_->window.devicePixelRatioF(), 1.25);
    const QImage painted = Painted();
    QCOMPARE(painted.size(), QSize(1064, 455));
    QSignalSpy copied(QApplication::clipboard(), &QClipboard::dataChanged);
    QTest::keyClick(Window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Once as it is set, and again when the compositor offers it back.
    QTRY_VERIFY(!copied.isEmpty());
    const QImage pasted = ClipboardFromOutside();
    QVERIFY2(!pasted.isNull(), "no other client could read the picture on the clipboard");
    QCOMPARE(pasted.size(), painted.size());
    QVERIFY(pasted == painted);
}

void TestTeacherKeysWayland::saveWritesTheWindowAsPng() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.png"));
    program_->teacherKeys.AskFilesWith(
        [path](QWidget&, const QString&, std::function<void(const QString&)> chosen) {
            chosen(path);
        });
    // What the compositor shows is what the window painted, and what is saved.
    const QImage painted = Painted();
    std::optional<QPoint> corner;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage shot = WestonScreenshot();
            corner = shot.isNull() ? std::nullopt : FindShown(shot, painted);
            return corner.has_value();
        },
        10000));
    QSignalSpy ended(&program_->teacherKeys, &TeacherKeys::SaveEnded);
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(ended.count() == 1 || ended.wait(10000));
    QCOMPARE(ended.at(0).at(0).toString(), path);
    QCOMPARE(ended.at(0).at(1).toString(), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(8).startsWith("\x89PNG"));
    QVERIFY(QImage(path).convertToFormat(QImage::Format_RGB32) == painted);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lesson.png")});
}

QTEST_MAIN(TestTeacherKeysWayland)
#include "test_teacher_keys_wayland.moc"
