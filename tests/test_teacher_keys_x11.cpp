// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The teacher's keys on the real window, pressed through the X server: F1 opens the help
// and Esc closes it with the focus back where it was, at rest and in the middle of a ride
// that still ends on time at its last frame; Ctrl+Shift+C puts the window's very pixels on
// the clipboard, as another program reads them; Ctrl+S and Ctrl+Shift+S write them as a
// PNG, whole or not at all.

#include "about_window.h"
#include "help_window.h"
#include "lesson_program.h"
#include "number_box.h"
#include "ride_hands.h"
#include "screen_probe.h"
#include "wait_until.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "x_keyboard.h"  // after Qt's headers, for Xlib's macros

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// 578 frames each followed by a rest of 10 ms but the last.
constexpr qint64 kRideMs = 5770;

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where two pictures of one size differ, or empty.
QString Difference(const QImage& a, const QImage& b, int tolerance = 0) {
    if (a.size() != b.size()) {
        return QStringLiteral("%1 x %2 against %3 x %4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    }
    const QImage x = Rgb(a);
    const QImage y = Rgb(b);
    int differing = 0;
    QRect around;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (!LooksLike(x.pixelColor(col, row), y.pixelColor(col, row), tolerance)) {
                ++differing;
                around |= QRect(col, row, 1, 1);
            }
        }
    }
    if (differing == 0) {
        return QString();
    }
    return QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
        .arg(differing)
        .arg(around.x())
        .arg(around.y())
        .arg(around.width())
        .arg(around.height());
}

// Each block of `times` x `times` pixels averaged into one.
QImage ScaledDown(const QImage& picture, int times) {
    const QImage from = Rgb(picture);
    QImage to(from.size() / times, QImage::Format_RGB32);
    for (int y = 0; y < to.height(); ++y) {
        for (int x = 0; x < to.width(); ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < times; ++dy) {
                for (int dx = 0; dx < times; ++dx) {
                    const QRgb p = from.pixel(x * times + dx, y * times + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const int n = times * times;
            to.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    }
    return to;
}

}  // namespace

class TestTeacherKeysX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpOpensAndEscClosesIt_data();
    void helpOpensAndEscClosesIt();
    void helpDuringTheRide();
    void helpIsAtTheLessonsZoom();
    void aboutNamesVersionLicenceAndQt();
    void copyPutsTheWindowOnTheClipboard_data();
    void copyPutsTheWindowOnTheClipboard();
    void copyInTheMiddleOfTheRide();
    void ctrlCStillCopiesTheNumberBoxText();
    void saveWritesTheWindowAsPng();
    void saveCancelledWritesNothing();
    void unwritableFolderGetsAMessageAndNoFile();
    void printSaveIsThreeTimesAsFine();
    void printSaveInFullScreenIsTheLessonAlone();
    void saveDuringTheRideWaitsForItsEnd_data();
    void saveDuringTheRideWaitsForItsEnd();
    void saveWhileTheOneSecondRideWaitsAsksAtOnce();
    void saveAsksForOneFileAtATime();

  private:
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
    // The clipboard's image as another program reads it; null when it cannot.
    QImage ClipboardFromOutside();
    // The ride with W and numbers, `during` run as it pumps; its wall time.
    qint64 Ride(std::function<void()> during, int afterMs) {
        return TimedRide(*program_, this, std::move(during), afterMs);
    }
    void VerifyRideEndedAtItsLastFrame();
    // Saves with the file dialog replaced by `path` (empty: cancelled); the path written.
    QString SaveTo(const QString& path, bool print);

    std::unique_ptr<Keyboard> keys_;
    std::unique_ptr<LessonProgram> program_;
    QString suggested_;  // what the last save offered
};

void TestTeacherKeysX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    keys_ = std::make_unique<Keyboard>();
    QVERIFY(keys_->Connected());
}

void TestTeacherKeysX11::init() {
    program_ = std::make_unique<LessonProgram>();
    const QString failure = ShowOnScreen(*program_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestTeacherKeysX11::cleanup() {
    program_->zoom.ZoomTo(1.0);
    program_.reset();
}

QImage TestTeacherKeysX11::ClipboardFromOutside() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pasted.png"));
    QProcess reader;
    reader.start(QStringLiteral(ESCALATOR_CLIPBOARD_READER), {file});
    // This process owns the clipboard: it answers the reader's request as its events come.
    if (!reader.waitForStarted() ||
        !WaitUntil([&reader] { return reader.state() == QProcess::NotRunning; }) ||
        reader.exitCode() != 0) {
        return QImage();
    }
    return QImage(file);
}

void TestTeacherKeysX11::helpOpensAndEscClosesIt_data() {
    QTest::addColumn<bool>("box");  // the focus in 数１ with a number typed, or on スタート
    QTest::addRow("focus on スタート") << false;
    QTest::addRow("focus in 数１, typing") << true;
}

void TestTeacherKeysX11::helpOpensAndEscClosesIt() {
    QFETCH(bool, box);
    WindowModel& form = program_->form;
    QWidget* focused = Widget(box ? form.riddenBox : form.startButton);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    XSession x;
    if (box) {
        static_cast<NumberBox*>(focused)->selectAll();
        x.TypeText(QStringLiteral("12"));
        QTRY_COMPARE(form.riddenBox.Text(), QStringLiteral("12"));
    }
    const QImage before = GrabShown(program_->window);

    keys_->Press({}, "F1");
    QTRY_VERIFY(program_->teacherKeys.Help() != nullptr &&
                program_->teacherKeys.Help()->isVisible());
    HelpWindow& help = *program_->teacherKeys.Help();
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    QVERIFY(help.isWindow());
    QVERIFY(!help.isModal());
    QVERIFY(help.Text().toPlainText().contains(QStringLiteral("Ctrl+Shift+S")));
    // The lesson is as it was, but for the focused control's look in a window without
    // the focus (a number box shows no cursor).
    QImage now = GrabShown(program_->window);
    QImage then = before;
    for (QImage* image : {&now, &then}) {
        QPainter(image).fillRect(focused->geometry().adjusted(-2, -2, 2, 2), Qt::black);
    }
    QCOMPARE(Difference(now, then), QString());

    keys_->Press({}, "Escape");
    QTRY_VERIFY(!help.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &program_->window);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    if (box) {
        // Typing goes on where it was.
        x.TypeText(QStringLiteral("3"));
        QTRY_COMPARE(form.riddenBox.Text(), QStringLiteral("123"));
    } else {
        x.PressKey("space");  // the start button takes it: the ride runs and ends
        QTRY_COMPARE_WITH_TIMEOUT(form.timeDisplay.Caption(), QStringLiteral(" 20 "), 15000);
    }
    // Again, after it had closed.
    keys_->Press({}, "F1");
    QTRY_VERIFY(help.isVisible());
    help.close();
    QTRY_COMPARE(QApplication::activeWindow(), &program_->window);
}

void TestTeacherKeysX11::VerifyRideEndedAtItsLastFrame() {
    WindowModel& form = program_->form;
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("800"));
    QCOMPARE(static_cast<QPushButton*>(Widget(form.startButton))->text(),
             QStringLiteral("もう１度"));
    // The screen shows that last frame whole.
    QTRY_COMPARE(DifferenceFromWhole(program_->window), QString());
}

void TestTeacherKeysX11::helpDuringTheRide() {
    WindowModel& form = program_->form;
    // A ride without the help first, for its wall time on this machine now.
    const qint64 plain = Ride(nullptr, 0);
    VerifyRideEndedAtItsLastFrame();
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // back to the start
    Widget(form.startButton)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Widget(form.startButton));

    QString timeAtTheKey;
    bool shownInTheRide = false;
    bool closedInTheRide = false;
    const qint64 withHelp = Ride(
        [&] {
            timeAtTheKey = form.timeDisplay.Caption();
            keys_->Press({}, "F1");
            QTimer::singleShot(1500, this, [&] {
                HelpWindow* help = program_->teacherKeys.Help();
                shownInTheRide =
                    help != nullptr && help->isVisible() && QApplication::activeWindow() == help;
                keys_->Press({}, "Escape");
                QTimer::singleShot(500, this, [&] {
                    closedInTheRide = !program_->teacherKeys.Help()->isVisible() &&
                                      form.timeDisplay.Caption() != QStringLiteral(" 20 ");
                });
            });
        },
        1500);
    QVERIFY2(!timeAtTheKey.isEmpty(), "F1 came before the ride");
    QVERIFY(shownInTheRide);
    QVERIFY(closedInTheRide);
    VerifyRideEndedAtItsLastFrame();
    // The focus is where the ride's end puts it, as without the help: on スタート.
    QTRY_COMPARE(QApplication::activeWindow(), &program_->window);
    QTRY_COMPARE(QApplication::focusWidget(), Widget(form.startButton));

    // A second plain ride: how far two rides scatter on this machine now.
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // back to the start
    const qint64 plainAgain = Ride(nullptr, 0);
    // The help opened and closed once more outside a ride, as in it: what its showing and
    // the windows' turns at the focus take on this machine now, which a busy one slows
    // inside the ride's pump as well. Last, so that it moves no focus the ride leaves.
    QElapsedTimer making;
    making.start();
    keys_->Press({}, "F1");
    QVERIFY(WaitUntil([this] {
        HelpWindow* help = program_->teacherKeys.Help();
        return help != nullptr && help->isVisible() && QApplication::activeWindow() == help;
    }));
    keys_->Press({}, "Escape");
    QVERIFY(WaitUntil([this] {
        return !program_->teacherKeys.Help()->isVisible() &&
               QApplication::activeWindow() == &program_->window;
    }));
    const qint64 helpMs = making.elapsed();
    qInfo(
        "the ride took %lld and %lld ms, with the help opened and closed in it %lld ms (the "
        "help alone %lld ms)",
        plain, plainAgain, withHelp, helpMs);
    // On time: the help's showing holds up the ride by no more than it takes outside one
    // (some 10 ms on an idle machine), never for as long as it shows; the bound leaves room
    // for the scatter of rides, which a busy machine widens.
    const qint64 scatter = std::abs(plain - plainAgain);
    QVERIFY2(withHelp <= std::max({plain, plainAgain, kRideMs}) * 1015 / 1000 + scatter + helpMs,
             qPrintable(QStringLiteral("%1 ms against %2 and %3 ms, the help alone %4 ms")
                            .arg(withHelp)
                            .arg(plain)
                            .arg(plainAgain)
                            .arg(helpMs)));
}

void TestTeacherKeysX11::helpIsAtTheLessonsZoom() {
    program_->zoom.ZoomTo(2.0);
    QTRY_COMPARE(GrabShown(program_->window).size(), QSize(1702, 728));
    keys_->Press({}, "F1");
    QTRY_VERIFY(program_->teacherKeys.Help() != nullptr &&
                program_->teacherKeys.Help()->isVisible());
    HelpWindow& help = *program_->teacherKeys.Help();
    QCOMPARE(help.devicePixelRatioF(), 2.0);
    QTRY_COMPARE(GrabShown(help).size(), help.size() * 2);
    // Within the screen, at its zoom too.
    const QRect screen = program_->window.screen()->availableGeometry();
    QVERIFY(screen.contains(help.geometry()));
    // Zoomed while it is open (the key goes to the lesson's window or the help alike).
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    keys_->Press({"Control_L"}, "minus");
    QTRY_COMPARE(program_->zoom.ShownZoom(), 1.5);
    QTRY_COMPARE(help.devicePixelRatioF(), 1.5);
    QTRY_COMPARE(GrabShown(help).size(), help.size() * 1.5);
    QVERIFY(program_->window.screen()->availableGeometry().contains(help.geometry()));
    keys_->Press({}, "Escape");
    QTRY_VERIFY(!help.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &program_->window);
}

void TestTeacherKeysX11::aboutNamesVersionLicenceAndQt() {
    program_->teacherKeys.ShowHelp();
    HelpWindow& help = *program_->teacherKeys.Help();
    QTRY_VERIFY(help.isVisible());
    QPushButton* aboutButton = nullptr;
    for (QPushButton* button : help.findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("About"))) {
            aboutButton = button;
        }
    }
    QVERIFY(aboutButton != nullptr);
    QTest::mouseClick(aboutButton, Qt::LeftButton);
    QTRY_VERIFY(help.About() != nullptr && help.About()->isVisible());
    AboutWindow& about = *help.About();
    const QString facts = about.Facts().text();
    QVERIFY(facts.contains(QStringLiteral("Proportion on the Escalator")));
    QVERIFY(facts.contains(QStringLiteral("比例と反比例")));
    QVERIFY(facts.contains(QStringLiteral(ESCALATOR_VERSION)));
    // The release's date as the build writes it with the version (ISO 8601).
    QVERIFY(QDate::fromString(QStringLiteral(ESCALATOR_RELEASE_DATE), Qt::ISODate).isValid());
    QVERIFY2(facts.contains(QStringLiteral(ESCALATOR_RELEASE_DATE)), qPrintable(facts));
    QVERIFY(facts.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    QVERIFY(facts.contains(QStringLiteral("MIT")));
    // For a teacher: what it is, that it is free, where the pictures come from.
    QVERIFY(facts.contains(QStringLiteral("授業で使うアニメーション")));
    QVERIFY(facts.contains(QStringLiteral("フリーソフトウェア")));
    QVERIFY(facts.contains(QStringLiteral("描画プログラムで描いた")));
    QVERIFY(facts.contains(QStringLiteral("バージョン")));
    QFile licence(QStringLiteral(ESCALATOR_LICENSE));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QCOMPARE(about.Licence().toPlainText().trimmed(),
             QString::fromUtf8(licence.readAll()).trimmed());
    // Esc closes the About, then the help.
    QTRY_COMPARE(QApplication::activeWindow(), &about);
    keys_->Press({}, "Escape");
    QTRY_VERIFY(!about.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    keys_->Press({}, "Escape");
    QTRY_VERIFY(!help.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &program_->window);
}

void TestTeacherKeysX11::copyPutsTheWindowOnTheClipboard_data() {
    QTest::addColumn<double>("zoom");
    QTest::addRow("x1") << 1.0;
    QTest::addRow("x2") << 2.0;
}

void TestTeacherKeysX11::copyPutsTheWindowOnTheClipboard() {
    QFETCH(double, zoom);
    program_->zoom.ZoomTo(zoom);
    QTRY_COMPARE(DifferenceFromWhole(program_->window), QString());
    const QImage shown = GrabShown(program_->window);
    QCOMPARE(shown.size(), QSize(qRound(851 * zoom), qRound(364 * zoom)));
    QApplication::clipboard()->clear();
    QSignalSpy copied(QApplication::clipboard(), &QClipboard::dataChanged);
    keys_->Press({"Control_L", "Shift_L"}, "c");
    QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
    const QImage pasted = ClipboardFromOutside();
    QVERIFY(!pasted.isNull());
    QCOMPARE(Difference(pasted, shown), QString());
}

void TestTeacherKeysX11::copyInTheMiddleOfTheRide() {
    WindowModel& form = program_->form;
    QImage atTheCopy;
    QImage shownAtTheCopy;
    QString timeAtTheCopy;
    // As the clipboard takes the picture, inside the ride's pump: the window as it stands.
    QObject whileHere;
    connect(QApplication::clipboard(), &QClipboard::dataChanged, &whileHere, [&] {
        if (atTheCopy.isNull()) {
            timeAtTheCopy = form.timeDisplay.Caption();
            atTheCopy = program_->window.grab().toImage();
            // And the screen, once it has that frame whole.
            program_->window.repaint();
            shownAtTheCopy = GrabShown(program_->window);
        }
    });
    const qint64 wall = Ride([&] { keys_->Press({"Control_L", "Shift_L"}, "c"); }, 2500);
    qInfo("the ride with a copy in it took %lld ms", wall);
    QVERIFY2(!timeAtTheCopy.isEmpty() && timeAtTheCopy != QStringLiteral(" 20 "),
             qPrintable(timeAtTheCopy));
    VerifyRideEndedAtItsLastFrame();
    const QImage pasted = ClipboardFromOutside();
    QCOMPARE(Difference(pasted, atTheCopy), QString());
    QCOMPARE(Difference(pasted, shownAtTheCopy), QString());
    // A frame of the ride's middle, not its end.
    QVERIFY(!Difference(pasted, GrabShown(program_->window)).isEmpty());
}

void TestTeacherKeysX11::ctrlCStillCopiesTheNumberBoxText() {
    auto* box = static_cast<NumberBox*>(Widget(program_->form.riddenBox));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QApplication::clipboard()->clear();
    keys_->Press({"Control_L"}, "c");
    QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("数１"));
    QVERIFY(QApplication::clipboard()->image().isNull());
}

QString TestTeacherKeysX11::SaveTo(const QString& path, bool print) {
    program_->teacherKeys.AskFilesWith([this, path](QWidget&, const QString& suggested,
                                                    std::function<void(const QString&)> chosen) {
        suggested_ = suggested;
        chosen(path);
    });
    QSignalSpy ended(&program_->teacherKeys, &TeacherKeys::SaveEnded);
    if (print) {
        keys_->Press({"Control_L", "Shift_L"}, "s");
    } else {
        keys_->Press({"Control_L"}, "s");
    }
    if (!ended.wait(10000)) {
        return QStringLiteral("(never ended)");
    }
    return ended.at(0).at(0).toString();
}

void TestTeacherKeysX11::saveWritesTheWindowAsPng() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.png"));
    const QImage shown = GrabShown(program_->window);
    QCOMPARE(SaveTo(path, false), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(8).startsWith("\x89PNG"));
    QCOMPARE(Difference(QImage(path), shown), QString());
    // 96 dots an inch, so that it prints at its size on the screen.
    QCOMPARE(QImage(path).dotsPerMeterX(), 3780);
    QCOMPARE(QImage(path).dotsPerMeterY(), 3780);
    // Only the file itself: the temporary one was renamed to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lesson.png")});
    // The dialog starts in the Pictures folder, with the title and the date and time.
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(pictures).isDir()) {
        pictures = QDir::homePath();
    }
    QCOMPARE(QFileInfo(suggested_).absolutePath(), QFileInfo(pictures).absoluteFilePath());
    const QString name = QFileInfo(suggested_).fileName();
    QVERIFY2(name.startsWith(program_->form.Window().Caption() + QLatin1Char(' ')),
             qPrintable(name));
    QVERIFY2(QRegularExpression(QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.png$"))
                 .match(name)
                 .hasMatch(),
             qPrintable(name));
}

void TestTeacherKeysX11::saveCancelledWritesNothing() {
    QTemporaryDir dir;
    QCOMPARE(SaveTo(QString(), false), QString());
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(suggested_));
}

void TestTeacherKeysX11::unwritableFolderGetsAMessageAndNoFile() {
    QTemporaryDir dir;
    QString folder = dir.path();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(folder).isWritable()) {
        folder = QStringLiteral("/proc/self");  // root writes any folder but this
    }
    const QString path = QDir(folder).filePath(QStringLiteral("lesson.png"));
    QCOMPARE(SaveTo(path, false), path);
    QMessageBox* message = nullptr;
    QTRY_VERIFY((message = program_->window.findChild<QMessageBox*>(
                     QStringLiteral("save failure"))) != nullptr &&
                message->isVisible());
    QVERIFY2(message->text().contains(path), qPrintable(message->text()));
    QVERIFY(!QFileInfo::exists(path));
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(QDir(dir.path()).isEmpty());
    message->close();
}

void TestTeacherKeysX11::printSaveIsThreeTimesAsFine() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.png"));
    const QImage shown = GrabShown(program_->window);
    QCOMPARE(SaveTo(path, true), path);
    const QImage print(path);
    QCOMPARE(print.size(), shown.size() * 3);
    // Three times the dots an inch as well, so that it prints the size of a save at ×1,
    // not three times as large.
    QCOMPARE(print.dotsPerMeterX(), 11339);
    QCOMPARE(print.dotsPerMeterY(), 11339);
    const QImage down = ScaledDown(print, 3);
    // Drawn anew at the finer grid: edges and glyphs fall a little differently, nothing
    // else.
    int far = 0;
    for (int y = 0; y < down.height(); ++y) {
        for (int x = 0; x < down.width(); ++x) {
            far += !LooksLike(down.pixelColor(x, y), shown.pixelColor(x, y), 48);
        }
    }
    qInfo("%d of %d pixels scaled down differ by more than 48", far, down.width() * down.height());
    QVERIFY2(far < down.width() * down.height() / 50, qPrintable(QString::number(far)));
    // And the window on the screen is as it was.
    QTRY_COMPARE(Difference(GrabShown(program_->window), shown), QString());
    QCOMPARE(program_->window.devicePixelRatioF(), 1.0);
}

void TestTeacherKeysX11::printSaveInFullScreenIsTheLessonAlone() {
    program_->zoom.ToggleFullScreen();
    // At the zoom that fills the screen, and drawn so: the sky white at the lesson's top
    // right, the black beside it.
    QTRY_VERIFY(program_->window.isFullScreen() && program_->window.devicePixelRatioF() > 1.5);
    const double ratio = program_->window.devicePixelRatioF();
    const int right = qRound(851 * ratio);
    QTRY_VERIFY([&] {
        const QImage shot = GrabShown(program_->window);
        return shot.width() > right + 4 && (shot.pixel(right - 40, 4) & 0xFFFFFF) == 0xFFFFFF &&
               (shot.pixel(right + 4, 4) & 0xFFFFFF) == 0;
    }());
    const QImage shown = GrabShown(program_->window);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.png"));
    QCOMPARE(SaveTo(path, true), path);
    // The lesson at the top left, three times as fine as the screen shows it; not the
    // black around it.
    const QImage print(path);
    QCOMPARE(print.size(), QSize(qRound(851 * ratio * 3), qRound(364 * ratio * 3)));
    const QImage down = ScaledDown(print, 3);
    int far = 0;
    for (int y = 0; y < down.height(); ++y) {
        for (int x = 0; x < down.width(); ++x) {
            far += !LooksLike(down.pixelColor(x, y), shown.pixelColor(x, y), 48);
        }
    }
    QVERIFY2(far < down.width() * down.height() / 50, qPrintable(QString::number(far)));
    // Within the memory a print picture may take, so not lowered: its name says nothing.
    QVERIFY2(!suggested_.contains(QLatin1String("too large")), qPrintable(suggested_));
    program_->zoom.ToggleFullScreen();
    QTRY_VERIFY(!program_->window.isFullScreen());
}

void TestTeacherKeysX11::saveDuringTheRideWaitsForItsEnd_data() {
    QTest::addColumn<int>("times");
    QTest::addRow("Ctrl+S") << 1;
    QTest::addRow("Ctrl+Shift+S") << 3;
}

void TestTeacherKeysX11::saveDuringTheRideWaitsForItsEnd() {
    QFETCH(int, times);
    WindowModel& form = program_->form;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ride.png"));
    bool askedInTheRide = false;
    bool asked = false;
    program_->teacherKeys.AskFilesWith(
        [&](QWidget&, const QString&, std::function<void(const QString&)> chosen) {
            asked = true;
            askedInTheRide = !form.startButton.Enabled();
            chosen(path);
        });
    // A plain ride first, for the pace this machine keeps now.
    const qint64 plain = Ride(nullptr, 0);
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // back to the start
    QSignalSpy ended(&program_->teacherKeys, &TeacherKeys::SaveEnded);
    const qint64 wall = Ride(
        [&] {
            if (times == 1) {
                keys_->Press({"Control_L"}, "s");
            } else {
                keys_->Press({"Control_L", "Shift_L"}, "s");
            }
        },
        2500);
    qInfo("the ride took %lld ms, with the key in it %lld ms", plain, wall);
#ifdef ESCALATOR_SANITIZED
    // Instrumented, the picture at three times the pixels, drawn at the key, takes some
    // tenths of a second of the ride; the pace itself is the plain build's to show.
    constexpr qint64 kDrawingMs = 600;
#else
    constexpr qint64 kDrawingMs = 200;
#endif
    // Against the plain ride, with room for a busy machine's scatter of rides.
    QVERIFY2(wall <= std::max(plain, kRideMs) * 1015 / 1000 + kDrawingMs,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(wall).arg(plain)));
    VerifyRideEndedAtItsLastFrame();
    QVERIFY(ended.wait(5000) || ended.count() == 1);
    QVERIFY(asked);
    QVERIFY(!askedInTheRide);
    // The frame of the key, not the last one.
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(851, 364) * times);
    QVERIFY(
        !Difference(times == 1 ? saved : ScaledDown(saved, times), GrabShown(program_->window), 48)
             .isEmpty());
}

void TestTeacherKeysX11::saveWhileTheOneSecondRideWaitsAsksAtOnce() {
    WindowModel& form = program_->form;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("step.png"));
    bool keyPressed = false;
    bool asked = false;
    QString timeAsked;
    program_->teacherKeys.AskFilesWith(
        [&](QWidget&, const QString&, std::function<void(const QString&)> chosen) {
            asked = true;
            // Still waiting for "次" at its third second.
            timeAsked = form.nextButton.Visible() ? form.timeDisplay.Caption() : QString();
            chosen(path);
        });
    QTimer presser;
    connect(&presser, &QTimer::timeout, this, [&] {
        if (!form.nextButton.Visible() || !form.nextButton.Enabled()) {
            return;
        }
        if (form.timeDisplay.Caption() == QStringLiteral(" 3 ") && !asked) {
            if (!keyPressed) {
                keyPressed = true;
                keys_->Press({"Control_L"}, "s");
            }
            return;
        }
        QTest::mouseClick(Widget(form.nextButton), Qt::LeftButton);
    });
    presser.start(30);
    QTest::mouseClick(Widget(form.stepButton), Qt::LeftButton);  // returns when the ride ends
    presser.stop();
    QVERIFY(asked);
    QCOMPARE(timeAsked, QStringLiteral(" 3 "));
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(QImage(path).size(), QSize(851, 364));
}

// While the file of one save is still being chosen, the save keys ask for no other; once
// it is answered, they ask again.
void TestTeacherKeysX11::saveAsksForOneFileAtATime() {
    int asked = 0;
    std::function<void(const QString&)> answer;
    program_->teacherKeys.AskFilesWith(
        [&](QWidget&, const QString&, std::function<void(const QString&)> chosen) {
            ++asked;
            answer = std::move(chosen);
        });
    QSignalSpy ended(&program_->teacherKeys, &TeacherKeys::SaveEnded);
    keys_->Press({"Control_L"}, "s");
    QTRY_COMPARE(asked, 1);
    keys_->Press({"Control_L"}, "s");
    keys_->Press({"Control_L", "Shift_L"}, "s");
    // The keys come in order: once F1's help is open, both saves have been pressed.
    keys_->Press({}, "F1");
    QTRY_VERIFY(program_->teacherKeys.Help() != nullptr &&
                program_->teacherKeys.Help()->isVisible());
    QCOMPARE(asked, 1);
    answer(QString());
    QCOMPARE(ended.count(), 1);
    keys_->Press({"Control_L"}, "s");
    QTRY_COMPARE(asked, 2);
    answer(QString());
    QCOMPARE(ended.count(), 2);
    program_->teacherKeys.Help()->close();
}

QTEST_MAIN(TestTeacherKeysX11)
#include "test_teacher_keys_x11.moc"
