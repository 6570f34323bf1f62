// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>

// What assistive technology is told of the window: every button, check box and number box
// by its caption, and the three texts the window paints itself as static texts with their
// current captions and places. (test_atspi_x11 reads the same through a screen reader's bus.)
class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWidgetIsNamedByItsCaption_data();
    void everyWidgetIsNamedByItsCaption();
    void numberBoxesTellWhatTheyShow();
    void paintedTextsAreStaticTextsOfTheWindow();
    void paintedTextsAreFoundByPlace();
    void captionsAreReadAsTheyChange();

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

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
