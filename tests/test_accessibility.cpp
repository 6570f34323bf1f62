// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "help_window.h"
#include "lesson_program.h"
#include "quantity_selector.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QtTest>

#include <map>
#include <memory>

// What assistive technology is told of the window: every button, check box and number box
// by its caption, and the three texts the window paints itself as static texts with their
// current captions and places. (test_atspi_x11 reads the same through a screen reader's bus.)
class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyWidgetIsNamedByItsCaption_data();
    void everyWidgetIsNamedByItsCaption();
    void numberBoxesTellWhatTheyShow();
    void paintedTextsAreStaticTextsOfTheWindow();
    void paintedTextsAreFoundByPlace();
    void captionsAreReadAsTheyChange();
    void actionsDoWhatAClickOrAKeyDoes_data();
    void actionsDoWhatAClickOrAKeyDoes();
    void oneTickRunsTheSelectorOnce_data();
    void oneTickRunsTheSelectorOnce();
    void helpWindowsAreNamedWindows();

  private:
    QAccessibleInterface* Accessible(const Control& c) {
        return QAccessible::queryAccessibleInterface(program_->window.WidgetFor(c));
    }
    // The window's accessible children after its widgets, by name.
    QList<QAccessibleInterface*> PaintedTexts();
    std::unique_ptr<LessonProgram> program_;
};

void TestAccessibility::initTestCase() {
    PrepareApplication();
    program_ = std::make_unique<LessonProgram>();
    program_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program_->window));
}

void TestAccessibility::init() {
    // Every test function starts with no box ticked, in the model and on the screen.
    WindowModel& form = program_->form;
    for (std::int16_t i = 0; i < 6; ++i) {
        form.QuantityBox(i).SetValue(0);
    }
    form.numbersSwitch.SetValue(0);
}

void TestAccessibility::cleanupTestCase() {
    program_.reset();
}

void TestAccessibility::everyWidgetIsNamedByItsCaption_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    const auto button = QAccessible::Button;
    const auto box = QAccessible::CheckBox;
    QTest::addRow("start") << "Cmdスタート" << -1 << "スタート" << button;
    QTest::addRow("end") << "Cmd終了" << -1 << "終了" << button;
    QTest::addRow("stepwise") << "Cmd順次" << -1 << "１秒毎スタート" << button;
    QTest::addRow("next") << "Cmd次" << -1 << "次" << button;
    QTest::addRow("W") << "Check" << 0 << "W" << box;
    QTest::addRow("-W") << "Check" << 1 << "-W" << box;
    QTest::addRow("H") << "Check" << 2 << "H" << box;
    QTest::addRow("-H") << "Check" << 3 << "-H" << box;
    QTest::addRow("L") << "Check" << 4 << "L" << box;
    QTest::addRow("-L") << "Check" << 5 << "-L" << box;
    QTest::addRow("numbers") << "Check1" << -1 << "On/Off" << box;
    QTest::addRow("number box 1") << "Text1" << -1 << "数１" << QAccessible::EditableText;
    QTest::addRow("number box 2") << "Text2" << -1 << "数２" << QAccessible::EditableText;
}

void TestAccessibility::everyWidgetIsNamedByItsCaption() {
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    const Control* found = nullptr;
    for (const Control& c : program_->form.Controls()) {
        if (c.Name() == control && c.Index() == index) {
            found = &c;
        }
    }
    QVERIFY(found != nullptr);
    QAccessibleInterface* iface = Accessible(*found);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->parent()->object(), &program_->window);
}

void TestAccessibility::numberBoxesTellWhatTheyShow() {
    WindowModel& form = program_->form;
    QCOMPARE(Accessible(form.riddenBox)->text(QAccessible::Value), QStringLiteral("数１"));
    form.riddenBox.SetText(QStringLiteral("800"));
    QCOMPARE(Accessible(form.riddenBox)->text(QAccessible::Value), QStringLiteral("800"));
    QCOMPARE(Accessible(form.riddenBox)->text(QAccessible::Name), QStringLiteral("数１"));
    form.riddenBox.SetText(QStringLiteral("数１"));
}

QList<QAccessibleInterface*> TestAccessibility::PaintedTexts() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program_->window);
    QList<QAccessibleInterface*> texts;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child != nullptr && !child->object()->isWidgetType()) {
            texts << child;
        }
    }
    return texts;
}

void TestAccessibility::paintedTextsAreStaticTextsOfTheWindow() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program_->window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("４.比例と反比例(Tevlar)"));
    QCOMPARE(window->childCount(), 13 + 3);

    const QList<QAccessibleInterface*> texts = PaintedTexts();
    QCOMPARE(texts.size(), 3);
    // In the order of the keyboard places the designer gave them: heading, time, seconds.
    const QStringList names{QStringLiteral("時 間"), QString(), QStringLiteral("秒")};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* text = texts.at(i);
        QCOMPARE(text->text(QAccessible::Name), names.at(i));
        QCOMPARE(text->role(), QAccessible::StaticText);
        QVERIFY(!text->state().invisible);
        QVERIFY(!text->state().focusable);
        QCOMPARE(text->parent()->object(), &program_->window);
        QCOMPARE(window->indexOfChild(text), 13 + i);
        QCOMPARE(text->childCount(), 0);
    }
    const WindowModel& form = program_->form;
    const QList<const Control*> labels{&form.timeHeading, &form.timeDisplay, &form.secondsLabel};
    for (int i = 0; i < 3; ++i) {
        const QRect area = program_->window.Footprint(*labels.at(i));
        QCOMPARE(texts.at(i)->rect(),
                 QRect(program_->window.mapToGlobal(area.topLeft()), area.size()));
    }
}

void TestAccessibility::paintedTextsAreFoundByPlace() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program_->window);
    const QRect time = program_->window.Footprint(program_->form.timeDisplay);
    const QPoint inside = program_->window.mapToGlobal(time.center());
    QAccessibleInterface* found = window->childAt(inside.x(), inside.y());
    QVERIFY(found != nullptr);
    QCOMPARE(found->role(), QAccessible::StaticText);
    const QList<QAccessibleInterface*> texts = PaintedTexts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(found, texts.at(1));

    const QWidget* start = program_->window.WidgetFor(program_->form.startButton);
    const QPoint onStart = start->mapToGlobal(start->rect().center());
    QCOMPARE(window->childAt(onStart.x(), onStart.y())->object(), start);
}

void TestAccessibility::captionsAreReadAsTheyChange() {
    WindowModel& form = program_->form;
    const QList<QAccessibleInterface*> texts = PaintedTexts();
    QCOMPARE(texts.size(), 3);
    QAccessibleInterface* time = texts.at(1);
    form.timeDisplay.SetCaption(QStringLiteral(" 20 "));
    QCOMPARE(time->text(QAccessible::Name), QStringLiteral(" 20 "));
    form.startButton.SetCaption(QStringLiteral("もう１度"));
    QCOMPARE(Accessible(form.startButton)->text(QAccessible::Name), QStringLiteral("もう１度"));

    form.startButton.SetCaption(QStringLiteral("スタート"));
    form.timeDisplay.SetCaption(QString());
    QCOMPARE(time->text(QAccessible::Name), QString());
}

namespace {

// The boxes ticked in the model, by caption; and whether the screen shows the same.
QString TickedInModel(WindowModel& form, const LessonWindow& window, bool& screenAgrees) {
    QStringList ticked;
    screenAgrees = true;
    for (Control& c : form.Controls()) {
        if (c.Kind() != ControlKind::CheckBox) {
            continue;
        }
        if (c.Value() == 1) {
            ticked << c.Caption();
        }
        screenAgrees = screenAgrees && static_cast<QCheckBox*>(window.WidgetFor(c))->isChecked() ==
                                           (c.Value() == 1);
    }
    ticked.sort();
    return ticked.join(QLatin1Char(' '));
}

}  // namespace

void TestAccessibility::actionsDoWhatAClickOrAKeyDoes_data() {
    // Each step: a box by caption and the action a screen reader asks of it.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("ticked");  // in the model, by caption, sorted
    QTest::addColumn<QString>("focused");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    QTest::addRow("Toggle W") << QStringList{"W", toggle} << "W"
                              << "";
    QTest::addRow("Press W") << QStringList{"W", press} << "W"
                             << "";
    QTest::addRow("Toggle W twice") << QStringList{"W", toggle, "W", toggle} << ""
                                    << "";
    QTest::addRow("Toggle W, -W") << QStringList{"W", toggle, "-W", toggle} << "-W W"
                                  << "";
    // With W ticked, ticking H leaves none (the nested clearing of the other pair).
    QTest::addRow("Toggle W, H") << QStringList{"W", toggle, "H", toggle} << ""
                                 << "";
    QTest::addRow("Press W, Toggle L") << QStringList{"W", press, "L", toggle} << ""
                                       << "";
    QTest::addRow("Toggle On/Off") << QStringList{"On/Off", toggle} << "On/Off"
                                   << "";
    QTest::addRow("Press On/Off") << QStringList{"On/Off", press} << "On/Off"
                                  << "";
    QTest::addRow("Toggle H, On/Off") << QStringList{"H", toggle, "On/Off", toggle} << "H On/Off"
                                      << "";
    QTest::addRow("SetFocus -H") << QStringList{"-H", focus} << ""
                                 << "-H";
}

void TestAccessibility::actionsDoWhatAClickOrAKeyDoes() {
    QFETCH(QStringList, steps);
    QFETCH(QString, ticked);
    QFETCH(QString, focused);
    WindowModel& form = program_->form;
    program_->window.activateWindow();
    for (int i = 0; i + 1 < steps.size(); i += 2) {
        QAccessibleInterface* box = nullptr;
        for (const Control& c : form.Controls()) {
            if (c.Kind() == ControlKind::CheckBox && c.Caption() == steps.at(i)) {
                box = Accessible(c);
            }
        }
        QVERIFY(box != nullptr && box->actionInterface() != nullptr);
        const QString action = steps.at(i + 1);
        if (!box->actionInterface()->actionNames().contains(action)) {
            QSKIP(qPrintable(QStringLiteral("Qt %1 offers no %2 for a check box")
                                 .arg(QString::fromLatin1(qVersion()), action)));
        }
        box->actionInterface()->doAction(action);
        // A press is Qt's animated click: the box is held down a moment, then clicked.
        QTRY_VERIFY(!static_cast<QCheckBox*>(box->object())->isDown());
    }
    bool screenAgrees = false;
    QTRY_COMPARE(TickedInModel(form, program_->window, screenAgrees), ticked);
    QVERIFY2(screenAgrees, "the screen shows other boxes ticked than the lesson has");
    if (!focused.isEmpty()) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name), focused);
    }
}

void TestAccessibility::oneTickRunsTheSelectorOnce_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("withW");  // W ticked before H is ticked
    QTest::addColumn<int>("runsForH");
    QTest::addColumn<int>("runsForW");
    for (const char* way : {"click", "Space", "Toggle", "Press"}) {
        QTest::addRow("%s", way) << QString::fromLatin1(way) << false << 1 << 0;
        // H's handler clears W, whose nested handler clears H, whose handler runs again.
        QTest::addRow("%s with W", way) << QString::fromLatin1(way) << true << 2 << 1;
    }
}

void TestAccessibility::oneTickRunsTheSelectorOnce() {
    QFETCH(QString, way);
    QFETCH(bool, withW);
    QFETCH(int, runsForH);
    QFETCH(int, runsForW);
    WindowModel& form = program_->form;
    if (withW) {
        form.QuantityBox(0).SetValue(1);
    }
    std::map<std::int16_t, int> runs;
    // The selector counted while the test runs, and only then, however the test ends.
    struct Counting {
        WindowModel& form;
        Counting(WindowModel& f, std::map<std::int16_t, int>& runs) : form(f) {
            for (std::int16_t i = 0; i < 6; ++i) {
                form.QuantityBox(i).SetClickHandler([&model = form, &runs](std::int16_t index) {
                    ++runs[index];
                    QuantityBoxClick(model, index);
                });
            }
        }
        ~Counting() {
            for (std::int16_t i = 0; i < 6; ++i) {
                form.QuantityBox(i).SetClickHandler(
                    [&model = form](std::int16_t index) { QuantityBoxClick(model, index); });
            }
        }
    };
    const Counting counting(form, runs);
    auto* h = static_cast<QCheckBox*>(program_->window.WidgetFor(form.QuantityBox(2)));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(h);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    if (way == QLatin1String("click")) {
        QTest::mouseClick(h, Qt::LeftButton);
    } else if (way == QLatin1String("Space")) {
        h->setFocus();
        QTest::keyClick(h, Qt::Key_Space);
    } else if (box->actionInterface()->actionNames().contains(way == "Toggle" ? toggle : press)) {
        box->actionInterface()->doAction(way == "Toggle" ? toggle : press);
    } else {
        QSKIP("Qt offers no such action for a check box");
    }
    // A press is Qt's animated click: the box is held down a moment, then clicked.
    QTRY_VERIFY(!h->isDown());
    QCOMPARE(runs[2], runsForH);
    QCOMPARE(runs[0], runsForW);
    QCOMPARE(runs[1] + runs[3] + runs[4] + runs[5], 0);
}

void TestAccessibility::helpWindowsAreNamedWindows() {
    HelpWindow help(program_->window);
    help.Open();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), help.windowTitle());
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&help.Text());
    QVERIFY(!text->text(QAccessible::Name).isEmpty());
    help.OpenAbout();
    QVERIFY(help.About() != nullptr);
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(help.About());
    QCOMPARE(about->role(), QAccessible::Dialog);
    QCOMPARE(about->text(QAccessible::Name), help.About()->windowTitle());
    QAccessibleInterface* licence = QAccessible::queryAccessibleInterface(&help.About()->Licence());
    QVERIFY(!licence->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
