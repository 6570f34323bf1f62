// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// What is around the lesson for the teacher, on the real X server: the right-click menu
// (its items are the help's key rows and do what their keys do, at rest, during the ride
// at its pace and while the one-second ride waits), right and left clicks elsewhere as
// they were, Page Down through a whole one-second ride, Ctrl+; and the keypad's zoom keys,
// the notices after a copy or a save, and the help placed where it leaves the lesson to
// be seen. With ESCALATOR_SHOTS set to a folder, the screen is saved there at each sight
// worth a look.

#include "help_rows.h"
#include "help_window.h"
#include "lesson_picture.h"
#include "lesson_program.h"
#include "ride_hands.h"
#include "screen_probe.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "x_keyboard.h"  // after Qt's headers, for Xlib's macros

#include <functional>
#include <map>
#include <memory>

namespace {

// 578 frames each followed by a rest of 10 ms but the last.
constexpr qint64 kRideMs = 5770;
// A point of the picture with no control on it (the sky over the belt), at x1.
constexpr QPoint kPicture(600, 20);

// The whole screen saved as `name`.png in ESCALATOR_SHOTS, when it is set, once the
// screen shows `shown` whole.
void Shot(const char* name, QWidget* shown = nullptr) {
    const QString folder = qEnvironmentVariable("ESCALATOR_SHOTS");
    if (!folder.isEmpty()) {
        if (shown != nullptr) {
            (void)QTest::qWaitForWindowExposed(shown);
            (void)WaitUntil([shown] { return DifferenceFromWhole(*shown).isEmpty(); }, 500);
        }
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
}

QString Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return QStringLiteral("another size");
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            differing += (x.pixel(col, row) & 0xFFFFFF) != (y.pixel(col, row) & 0xFFFFFF);
        }
    }
    return differing == 0 ? QString() : QStringLiteral("%1 pixels differ").arg(differing);
}

}  // namespace

class TestLessonMenuX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuIsTheHelpsKeyRows();
    void everyKeyIsInTheHelp();
    void menuItemsDoWhatTheirKeysDo_data();
    void menuItemsDoWhatTheirKeysDo();
    void menuDuringTheRideKeepsItsPace();
    void menuWhileTheOneSecondRideWaits();
    void rightClickOnControlsIsTheirs();
    void leftClickOnThePictureChangesNothing();
    void pageDownWalksTheOneSecondRide();
    void zoomKeysOfJapaneseKeyboardAndKeypad_data();
    void zoomKeysOfJapaneseKeyboardAndKeypad();
    void noticesAppearAndGo();
    void noticeDuringTheRideAndNoneOnFailure();
    void helpLeavesTheLessonVisible_data();
    void helpLeavesTheLessonVisible();

  private:
    LessonWindow& Window() { return program_->window; }
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
    QMenu& Menu() { return program_->menu.Menu(); }
    // A right click at a point of the window given at x1, and the menu it opens.
    bool OpenMenuAt(QPoint at);
    QAction* Item(const char* japanese);
    // A click on the item as the teacher makes it.
    void Choose(QAction* item);
    // The ride with W and numbers, `during` run as it pumps; its wall time.
    qint64 Ride(std::function<void()> during, int afterMs) {
        return TimedRide(*program_, this, std::move(during), afterMs);
    }
    void AnswerSavesWith(const QString& path);

    std::unique_ptr<XSession> x_;
    std::unique_ptr<Keyboard> keys_;
    std::unique_ptr<LessonProgram> program_;
    int opens_ = 0;
};

void TestLessonMenuX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    x_ = std::make_unique<XSession>();
    keys_ = std::make_unique<Keyboard>();
    QVERIFY(x_->Connected() && keys_->Connected());
}

void TestLessonMenuX11::init() {
    program_ = std::make_unique<LessonProgram>();
    const QString failure = ShowOnScreen(*program_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestLessonMenuX11::cleanup() {
    Menu().hide();
    if (program_->zoom.FullScreen()) {
        program_->zoom.ToggleFullScreen();
    }
    program_->zoom.ZoomTo(1.0);
    program_.reset();
}

bool TestLessonMenuX11::OpenMenuAt(QPoint at) {
    // From off the window, as a hand moves to where it clicks.
    keys_->MovePointer(0, 0);
    // Never twice at one place in a row, which would be a double click.
    at += QPoint(opens_++ % 2 * 20, 0);
    const double zoom = Window().devicePixelRatioF();
    x_->ClickButton(Window().winId(), qRound(at.x() * zoom), qRound(at.y() * zoom), 3);
    return WaitUntil([this] { return Menu().isVisible(); });
}

QAction* TestLessonMenuX11::Item(const char* japanese) {
    for (QAction* action : Menu().actions()) {
        if (action->text().startsWith(QString::fromUtf8(japanese))) {
            return action;
        }
    }
    return nullptr;
}

void TestLessonMenuX11::Choose(QAction* item) {
    const QPoint at = Menu().actionGeometry(item).center() * Menu().devicePixelRatioF();
    x_->Click(Menu().winId(), at.x(), at.y());
}

void TestLessonMenuX11::AnswerSavesWith(const QString& path) {
    program_->teacherKeys.AskFilesWith(
        [path](QWidget&, const QString&, std::function<void(const QString&)> chosen) {
            chosen(path);
        });
}

void TestLessonMenuX11::menuIsTheHelpsKeyRows() {
    QVERIFY(OpenMenuAt(kPicture));
    Shot("menu-at-rest", &Menu());
    // The help's rows with a menu text, in their order, each with its key beside it.
    QStringList wanted;
    for (const HelpRow& row : KeyRows()) {
        if (!row.menu.isEmpty()) {
            wanted << row.menu + QLatin1Char('\t') + row.key.toString(QKeySequence::NativeText);
        }
    }
    QStringList shown;
    int lines = 0;
    for (QAction* action : Menu().actions()) {
        if (action->isSeparator()) {
            ++lines;
        } else {
            shown << action->text();
        }
    }
    QCOMPARE(shown, wanted);
    QCOMPARE(lines, 2);  // the help; the picture; the zoom
    for (const char* item : {"ヘルプ", "表とグラフ", "画像をコピー", "画像を保存…", "印刷用に保存…",
                             "拡大", "縮小", "元の大きさ", "全画面"}) {
        QVERIFY2(Item(item) != nullptr, item);
    }
    QVERIFY(Item("画像をコピー")->text().endsWith(QStringLiteral("\tCtrl+Shift+C")));
    // Where it was clicked, on the lesson.
    QVERIFY(Menu().geometry().contains(Window().mapToGlobal(kPicture) + QPoint(2, 2)));
    x_->PressKey("Escape");
    QTRY_VERIFY(!Menu().isVisible());
}

void TestLessonMenuX11::everyKeyIsInTheHelp() {
    // Each key the program takes before the controls, by the row of the help that names it.
    const std::map<QString, QString> rowOf{
        {QStringLiteral("F1"), QStringLiteral("F1")},
        {QStringLiteral("Ctrl+G"), QStringLiteral("Ctrl+G")},
        {QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Ctrl+Shift+C")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+S")},
        {QStringLiteral("Ctrl+Shift+S"), QStringLiteral("Ctrl+Shift+S")},
        {QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+plus (Ctrl+=, Ctrl+;, keypad +)")},
        {QStringLiteral("Ctrl+="), QStringLiteral("Ctrl+plus (Ctrl+=, Ctrl+;, keypad +)")},
        {QStringLiteral("Ctrl+;"), QStringLiteral("Ctrl+plus (Ctrl+=, Ctrl+;, keypad +)")},
        {QStringLiteral("Ctrl+Num++"), QStringLiteral("Ctrl+plus (Ctrl+=, Ctrl+;, keypad +)")},
        {QStringLiteral("Ctrl+-"), QStringLiteral("Ctrl+minus (keypad -)")},
        {QStringLiteral("Ctrl+Num+-"), QStringLiteral("Ctrl+minus (keypad -)")},
        {QStringLiteral("Ctrl+0"), QStringLiteral("Ctrl+0 (keypad 0)")},
        {QStringLiteral("Ctrl+Num+0"), QStringLiteral("Ctrl+0 (keypad 0)")},
        {QStringLiteral("F11"), QStringLiteral("F11")},
    };
    QStringList items;
    for (const HelpRow& row : KeyRows()) {
        items << row.item;
    }
    QStringList taken;
    for (QShortcut* shortcut : Window().findChildren<QShortcut*>()) {
        const QString key = shortcut->key().toString(QKeySequence::PortableText);
        taken << key;
        QVERIFY2(rowOf.count(key) != 0, qPrintable(key + QStringLiteral(": not in the help")));
        QVERIFY2(items.contains(rowOf.at(key)), qPrintable(key));
    }
    // None missing: each of the table's keys is taken, and each menu row's key fires.
    for (const auto& [key, row] : rowOf) {
        QVERIFY2(taken.contains(key), qPrintable(key + QStringLiteral(": not taken")));
    }
    for (const HelpRow& row : KeyRows()) {
        if (!row.menu.isEmpty()) {
            QVERIFY2(taken.contains(row.key.toString(QKeySequence::PortableText)),
                     qPrintable(row.item));
        }
    }
}

void TestLessonMenuX11::menuItemsDoWhatTheirKeysDo_data() {
    QTest::addColumn<QString>("item");
    for (const char* item : {"ヘルプ", "表とグラフ", "画像をコピー", "画像を保存…", "印刷用に保存…",
                             "拡大", "縮小", "元の大きさ", "全画面"}) {
        QTest::newRow(item) << QString::fromUtf8(item);
    }
}

void TestLessonMenuX11::menuItemsDoWhatTheirKeysDo() {
    QFETCH(QString, item);
    if (item == QStringLiteral("元の大きさ")) {
        program_->zoom.ZoomTo(2.0);
        QTRY_COMPARE(DifferenceFromWhole(Window()), QString());
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("menu.png"));
    AnswerSavesWith(path);
    QSignalSpy saved(&program_->teacherKeys, &TeacherKeys::SaveEnded);
    QApplication::clipboard()->clear();
    const QImage shown = GrabShown(Window());
    QVERIFY(OpenMenuAt(kPicture));
    QAction* action = Item(item.toUtf8().constData());
    QVERIFY(action != nullptr);
    Choose(action);
    QTRY_VERIFY(!Menu().isVisible());
    if (item == QStringLiteral("ヘルプ")) {
        QTRY_VERIFY(program_->teacherKeys.Help() != nullptr &&
                    program_->teacherKeys.Help()->isVisible());
        program_->teacherKeys.Help()->close();
    } else if (item == QStringLiteral("表とグラフ")) {
        QTRY_VERIFY(program_->teacherKeys.Table() != nullptr &&
                    program_->teacherKeys.Table()->isVisible());
        program_->teacherKeys.Table()->close();
    } else if (item == QStringLiteral("画像をコピー")) {
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
        QCOMPARE(Difference(QApplication::clipboard()->image(), shown), QString());
    } else if (item.startsWith(QStringLiteral("画像を保存")) ||
               item.startsWith(QStringLiteral("印刷"))) {
        QTRY_COMPARE(saved.count(), 1);
        const QImage file(path);
        if (item.startsWith(QStringLiteral("画像"))) {
            QCOMPARE(Difference(file, shown), QString());
        } else {
            QCOMPARE(file.size(), shown.size() * 3);
        }
    } else if (item == QStringLiteral("拡大")) {
        QTRY_COMPARE(program_->zoom.ShownZoom(), 1.25);
    } else if (item == QStringLiteral("縮小")) {
        QTRY_COMPARE(program_->zoom.ShownZoom(), 0.75);
    } else if (item == QStringLiteral("元の大きさ")) {
        QTRY_COMPARE(program_->zoom.ShownZoom(), 1.0);
    } else if (item == QStringLiteral("全画面")) {
        QTRY_VERIFY(program_->zoom.FullScreen());
    }
}

void TestLessonMenuX11::menuDuringTheRideKeepsItsPace() {
    WindowModel& form = program_->form;
    const qint64 plain = Ride(nullptr, 0);
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // back to the start
    QApplication::clipboard()->clear();
    // Opened during this ride, the menu draws the print's picture of that frame ahead (as
    // Ctrl+Shift+S does at its press): that long, on this machine now, the ride is held.
    QElapsedTimer drawing;
    drawing.start();
    (void)LessonPicture(Window(), QRect(0, 0, 851, 364), 1.0, 3);
    const qint64 printMs = drawing.elapsed();

    QImage atTheOpening;
    QObject whileHere;
    connect(&Menu(), &QMenu::aboutToShow, &whileHere, [&] {
        if (atTheOpening.isNull()) {
            atTheOpening = Window().grab().toImage();
        }
    });
    bool openInTheRide = false;
    bool copiedInTheRide = false;
    const qint64 withMenu = Ride(
        [&] {
            const double zoom = Window().devicePixelRatioF();
            x_->ClickButton(Window().winId(), qRound(kPicture.x() * zoom),
                            qRound(kPicture.y() * zoom), 3);
            // The zoom by value: these run after the lambda that read it has returned.
            QTimer::singleShot(700, this, [&, zoom] {
                openInTheRide = Menu().isVisible() && !form.startButton.Enabled();
                Choose(Item("画像をコピー"));
                QTimer::singleShot(500, this, [&, zoom] {
                    copiedInTheRide =
                        !QApplication::clipboard()->image().isNull() && !form.startButton.Enabled();
                    Shot("notice-copied");
                    // Opened once more and let go with Esc.
                    x_->ClickButton(Window().winId(), qRound(kPicture.x() * zoom),
                                    qRound(kPicture.y() * zoom), 3);
                    QTimer::singleShot(600, this, [&] { x_->PressKey("Escape"); });
                });
            });
        },
        1200);
    qInfo(
        "the ride took %lld ms, with the menu opened twice and a copy made from it %lld ms "
        "(the print's picture: %lld ms)",
        plain, withMenu, printMs);
    QVERIFY(openInTheRide);
    QVERIFY(copiedInTheRide);
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("800"));
    // On its pace: within the scatter of plain rides (as for the help opened in a ride),
    // but for the two pictures drawn ahead.
    QVERIFY2(withMenu <= std::max(plain, kRideMs) * 1015 / 1000 + 2 * printMs,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(withMenu).arg(plain)));
    // The frame shown as the menu opened, without the menu; not the ride's end.
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(Difference(copied, atTheOpening), QString());
    QVERIFY(!Difference(copied, GrabShown(Window())).isEmpty());
    QTRY_VERIFY(!Menu().isVisible());
}

void TestLessonMenuX11::menuWhileTheOneSecondRideWaits() {
    WindowModel& form = program_->form;
    auto* next = static_cast<QPushButton*>(Widget(form.nextButton));
    enum class Stage { Waiting, Open, Zoomed, Back, Done } stage = Stage::Waiting;
    RideStepwise(Widget(form.stepButton), next, [&](bool waiting) {
        switch (stage) {
            case Stage::Waiting:
                if (waiting && form.timeDisplay.Caption() == QStringLiteral(" 2 ")) {
                    x_->ClickButton(Window().winId(), kPicture.x(), kPicture.y(), 3);
                    stage = Stage::Open;
                } else if (waiting) {
                    QTest::mouseClick(next, Qt::LeftButton);
                }
                break;
            case Stage::Open:
                if (Menu().isVisible()) {
                    Choose(Item("拡大"));
                    stage = Stage::Zoomed;
                }
                break;
            case Stage::Zoomed:
                if (program_->zoom.ShownZoom() == 1.25 && !Menu().isVisible()) {
                    keys_->Press({"Control_L"}, "0");
                    stage = Stage::Back;
                }
                break;
            case Stage::Back:
                if (program_->zoom.ShownZoom() == 1.0 && waiting) {
                    stage = Stage::Done;
                }
                break;
            case Stage::Done:
                if (waiting) {
                    QTest::mouseClick(next, Qt::LeftButton);
                }
                break;
        }
    });  // returns when the ride ends
    QCOMPARE(stage, Stage::Done);
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
}

void TestLessonMenuX11::rightClickOnControlsIsTheirs() {
    WindowModel& form = program_->form;
    QSignalSpy opened(&Menu(), &QMenu::aboutToShow);
    // スタート and a check box: no menu, as before.
    for (const Control* control : {&form.startButton, &form.QuantityBox(0)}) {
        const QRect place = Widget(*control)->geometry();
        x_->ClickButton(Window().winId(), place.center().x(), place.center().y(), 3);
    }
    // The number box: its own menu (which runs its own loop until it is closed).
    QString boxMenu;
    QTimer look;
    look.setInterval(10);
    connect(&look, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu != nullptr && menu != &Menu() && menu->isVisible()) {
                boxMenu = menu->actions().isEmpty() ? QStringLiteral("(empty)")
                                                    : menu->actions().front()->text();
                menu->close();
            }
        }
    });
    look.start();
    const QRect box = Widget(form.riddenBox)->geometry();
    x_->ClickButton(Window().winId(), box.center().x(), box.center().y(), 3);
    QTRY_VERIFY(!boxMenu.isEmpty());
    look.stop();
    // Then the picture: the one menu that opened is this one, there.
    QVERIFY(OpenMenuAt(kPicture));
    QCOMPARE(opened.count(), 1);
    x_->PressKey("Escape");
    QTRY_VERIFY(!Menu().isVisible());
    QVERIFY(!form.QuantityBox(0).Value());
    QCOMPARE(form.startButton.Caption(), QStringLiteral("スタート"));
}

void TestLessonMenuX11::leftClickOnThePictureChangesNothing() {
    WindowModel& form = program_->form;
    QWidget* focused = QApplication::focusWidget();
    const QImage before = GrabShown(Window());
    QSignalSpy opened(&Menu(), &QMenu::aboutToShow);
    for (const QPoint at : {kPicture, QPoint(780, 320), QPoint(500, 200)}) {
        x_->Click(Window().winId(), at.x(), at.y());
    }
    // A right click after them: once it is handled, so are they.
    QVERIFY(OpenMenuAt(kPicture));
    QCOMPARE(opened.count(), 1);
    x_->PressKey("Escape");
    QTRY_VERIFY(!Menu().isVisible());
    QTRY_COMPARE(Difference(GrabShown(Window()), before), QString());
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(form.timeDisplay.Caption(), QString());
    QCOMPARE(program_->zoom.ShownZoom(), 1.0);
}

void TestLessonMenuX11::pageDownWalksTheOneSecondRide() {
    WindowModel& form = program_->form;
    const QString stepAtRest = form.stepButton.Caption();
    const QString timeAtRest = form.timeDisplay.Caption();
    QStringList seen;  // the time shown at each wait of the ride
    bool pressed = false;
    QString timeAtPress;
    QString stepAtPress;
    int presses = 0;
    const auto press = [&] {
        timeAtPress = form.timeDisplay.Caption();
        stepAtPress = form.stepButton.Caption();
        pressed = true;
        ++presses;
        x_->PressKey("Next");
    };
    QTimer hand;
    hand.setInterval(10);
    connect(&hand, &QTimer::timeout, this, [&] {
        if (pressed && (form.timeDisplay.Caption() != timeAtPress ||
                        form.stepButton.Caption() != stepAtPress)) {
            pressed = false;
        }
        if (pressed) {
            return;
        }
        const bool waiting = form.nextButton.Visible() && form.nextButton.Enabled();
        if (waiting) {
            if (seen.isEmpty() || seen.back() != form.timeDisplay.Caption()) {
                seen << form.timeDisplay.Caption();
            }
            press();
        } else if (form.stepButton.Enabled() && !form.nextButton.Visible() &&
                   form.stepButton.Caption() != stepAtRest) {
            hand.stop();  // at the ride's end: looked at below
        }
    });
    // Page Up first, which does nothing; then Page Down starts the ride (in its press).
    x_->PressKey("Prior");
    hand.start();
    press();
    QTRY_VERIFY_WITH_TIMEOUT(!hand.isActive(), 60000);
    QCOMPARE(seen.size(), 19);
    QCOMPARE(seen.front(), QStringLiteral(" 1 "));  // Page Up had not started it
    QCOMPARE(seen.back(), QStringLiteral(" 19 "));
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.stepButton.Caption(), QStringLiteral("１秒毎　もう１度"));
    QCOMPARE(presses, 20);
    // One more press: back to the start.
    x_->PressKey("Next");
    QTRY_COMPARE(form.stepButton.Caption(), stepAtRest);
    QCOMPARE(form.timeDisplay.Caption(), timeAtRest);
    QTRY_COMPARE(DifferenceFromWhole(Window()), QString());
}

void TestLessonMenuX11::zoomKeysOfJapaneseKeyboardAndKeypad_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addRow("Ctrl+;") << QByteArray("semicolon") << 1.0 << 1.25;
    QTest::addRow("Ctrl+keypad +") << QByteArray("KP_Add") << 1.0 << 1.25;
    QTest::addRow("Ctrl+keypad -") << QByteArray("KP_Subtract") << 1.0 << 0.75;
    QTest::addRow("Ctrl+keypad 0") << QByteArray("KP_0") << 2.0 << 1.0;
}

void TestLessonMenuX11::zoomKeysOfJapaneseKeyboardAndKeypad() {
    QFETCH(QByteArray, key);
    QFETCH(double, from);
    QFETCH(double, to);
    program_->zoom.ZoomTo(from);
    QTRY_COMPARE(DifferenceFromWhole(Window()), QString());
    // The keypad's digits are digits with Num Lock on (else Insert, Home...).
    const bool digit = key.startsWith("KP_") && key.back() >= '0' && key.back() <= '9';
    if (digit) {
        x_->PressKey("Num_Lock");
    }
    x_->PressKeyWith("Control_L", key.constData());
    if (digit) {
        x_->PressKey("Num_Lock");
    }
    QTRY_COMPARE(program_->zoom.ShownZoom(), to);
}

void TestLessonMenuX11::noticesAppearAndGo() {
    TeacherNotice& notice = program_->teacherKeys.Notice();
    QVERIFY(!notice.isVisible());
    const QImage before = GrabShown(Window());
    QElapsedTimer since;
    keys_->Press({"Control_L", "Shift_L"}, "c");
    QTRY_VERIFY(notice.isVisible());
    since.start();
    QVERIFY2(notice.text().startsWith(QStringLiteral("画像をコピーしました")),
             qPrintable(notice.text()));
    // Beside the window, not on it, and not in its picture.
    QVERIFY(!notice.frameGeometry().intersects(Window().frameGeometry()));
    QVERIFY(Window().screen()->availableGeometry().contains(notice.frameGeometry()));
    QCOMPARE(Difference(QApplication::clipboard()->image(), before), QString());
    Shot("notice-copy", &notice);
    // Gone by itself after two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!notice.isVisible(), 5000);
    QVERIFY2(since.elapsed() >= TeacherNotice::kShownMs - 100,
             qPrintable(QString::number(since.elapsed())));

    // A save's, gone at the next press of a key.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lesson.png"));
    AnswerSavesWith(path);
    keys_->Press({"Control_L"}, "s");
    QTRY_VERIFY(notice.isVisible());
    since.restart();
    QVERIFY2(notice.text().startsWith(QStringLiteral("保存しました: lesson.png")),
             qPrintable(notice.text()));
    Shot("notice-saved", &notice);
    since.restart();
    x_->PressKey("Shift_L");
    QTRY_VERIFY(!notice.isVisible());
    QVERIFY(since.elapsed() < TeacherNotice::kShownMs);
    // And at the next click.
    keys_->Press({"Control_L", "Shift_L"}, "c");
    QTRY_VERIFY(notice.isVisible());
    since.restart();
    x_->Click(Window().winId(), kPicture.x(), kPicture.y());
    QTRY_VERIFY(!notice.isVisible());
    QVERIFY(since.elapsed() < TeacherNotice::kShownMs);
    QTRY_COMPARE(Difference(GrabShown(Window()), before), QString());
}

void TestLessonMenuX11::noticeDuringTheRideAndNoneOnFailure() {
    TeacherNotice& notice = program_->teacherKeys.Notice();
    QTemporaryDir dir;
    AnswerSavesWith(dir.filePath(QStringLiteral("ride.png")));
    QString duringTheRide;
    QSignalSpy ended(&program_->teacherKeys, &TeacherKeys::SaveEnded);
    Ride(
        [&] {
            keys_->Press({"Control_L"}, "s");
            QTimer::singleShot(300, this, [&] {
                duringTheRide = notice.isVisible() ? notice.text() : QStringLiteral("(none)");
                Shot("notice-after-the-ride", &notice);
                // The menu, open in the middle of the ride, to be looked at.
                QTimer::singleShot(1000, this, [&] {
                    QVERIFY(OpenMenuAt(kPicture));
                    Shot("menu-mid-ride", &Menu());
                    x_->PressKey("Escape");
                });
            });
        },
        2000);
    QVERIFY2(duringTheRide.startsWith(QStringLiteral("走行が終わったら保存先を聞きます")),
             qPrintable(duringTheRide));
    QTRY_COMPARE(ended.count(), 1);
    QTRY_VERIFY(notice.isVisible() &&
                notice.text().startsWith(QStringLiteral("保存しました: ride.png")));
    // A failure says so in its box, and no notice says it was saved.
    x_->PressKey("Shift_L");
    QTRY_VERIFY(!notice.isVisible());
    AnswerSavesWith(QStringLiteral("/proc/self/lesson.png"));
    keys_->Press({"Control_L"}, "s");
    QTRY_COMPARE(ended.count(), 2);
    QVERIFY(!ended.at(1).at(1).toString().isEmpty());
    QVERIFY(!notice.isVisible());
    QMessageBox* box = Window().findChild<QMessageBox*>(QStringLiteral("save failure"));
    QTRY_VERIFY(box != nullptr && box->isVisible());
    box->close();
}

void TestLessonMenuX11::helpLeavesTheLessonVisible_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::addRow("x1") << 1.0 << false;
    QTest::addRow("x2") << 2.0 << false;
    QTest::addRow("full screen") << 1.0 << true;
}

void TestLessonMenuX11::helpLeavesTheLessonVisible() {
    QFETCH(double, zoom);
    QFETCH(bool, fullScreen);
    program_->zoom.ZoomTo(zoom);
    if (fullScreen) {
        program_->zoom.ToggleFullScreen();
    }
    QTRY_COMPARE(DifferenceFromWhole(Window()), QString());
    program_->teacherKeys.ShowHelp();
    QTRY_VERIFY(program_->teacherKeys.Help() != nullptr &&
                program_->teacherKeys.Help()->isVisible());
    HelpWindow& help = *program_->teacherKeys.Help();
    QTRY_COMPARE(help.devicePixelRatioF(), Window().devicePixelRatioF());
    const QRect screen = Window().screen()->availableGeometry();
    QVERIFY(screen.contains(help.frameGeometry()));
    QVERIFY2(help.height() >= 150, qPrintable(QString::number(help.height())));
    QVERIFY(help.width() >= 400);
    if (!fullScreen) {
        // Beside the lesson, none of it covered.
        QVERIFY2(!help.frameGeometry().intersects(Window().frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(help.x())
                                .arg(help.y())
                                .arg(help.width())
                                .arg(help.height())));
    } else {
        // Over the lesson where it must, but off the figure's way up the belt.
        const QRect scene(Window().mapToGlobal(QPoint(215, 40)), QSize(636, 262));
        const QRect covered = help.frameGeometry().intersected(scene);
        QVERIFY2(covered.width() * covered.height() < scene.width() * scene.height() / 5,
                 qPrintable(QString::number(covered.width() * covered.height())));
    }
    // Wrapped to its width: no sideways scrolling.
    QTRY_VERIFY(!help.Text().horizontalScrollBar()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTRY_COMPARE(GrabShown(help).size(), help.size() * help.devicePixelRatioF());
    Shot(zoom == 2.0 ? "help-x2" : fullScreen ? "help-full-screen" : "help-x1", &help);
    help.OpenAbout();
    QTRY_VERIFY(help.About() != nullptr && help.About()->isVisible());
    // Above the help, which shows around it.
    QVERIFY(help.About()->parentWidget() == &help);
    QVERIFY(help.About()->frameGeometry().topLeft() != help.frameGeometry().topLeft());
    if (zoom == 1.0 && !fullScreen) {
        Shot("about", help.About());
    }
    help.close();
    QTRY_VERIFY(!help.isVisible());
}

QTEST_MAIN(TestLessonMenuX11)
#include "test_lesson_menu_x11.moc"
