// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"

#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

// What Qt itself writes in the lesson window reads in the user's language: the number
// boxes' context menu (Qt's own translation, installed at start-up for the locale of
// LANG), while the lesson's own texts stay as they are. Run under LANG=ja_JP.UTF-8 and
// under LANG=C.UTF-8 (two tests of the same program).
class TestQtTexts : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void numberBoxMenuReadsInTheUsersLanguage_data();
    void numberBoxMenuReadsInTheUsersLanguage();
    void lessonTextsStayAsTheyAre();

  private:
    QStringList MenuTexts(const Control& box);
    std::unique_ptr<LessonProgram> program_;
};

void TestQtTexts::initTestCase() {
    PrepareApplication();
    program_ = std::make_unique<LessonProgram>();
}

void TestQtTexts::cleanupTestCase() {
    program_.reset();
}

// The menu's actions by their text without the shortcut (after the tab), separators left
// out.
QStringList TestQtTexts::MenuTexts(const Control& box) {
    auto* edit = qobject_cast<QLineEdit*>(program_->window.WidgetFor(box));
    if (edit == nullptr) {
        return {};
    }
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

void TestQtTexts::numberBoxMenuReadsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("box");
    QTest::addRow("数１") << "Text1";
    QTest::addRow("数２") << "Text2";
}

void TestQtTexts::numberBoxMenuReadsInTheUsersLanguage() {
    QFETCH(QString, box);
    const Control* found = nullptr;
    for (const Control& c : program_->form.Controls()) {
        if (c.Name() == box) {
            found = &c;
        }
    }
    QVERIFY(found != nullptr);
    const QStringList english{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    const QStringList japanese{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                               "貼り付け(&P)", "削除",         "すべてを選択"};
    const bool inJapanese = QLocale().language() == QLocale::Japanese;
    QCOMPARE(MenuTexts(*found), inJapanese ? japanese : english);
}

void TestQtTexts::lessonTextsStayAsTheyAre() {
    const WindowModel& form = program_->form;
    QCOMPARE(program_->window.windowTitle(), QStringLiteral("４.比例と反比例(Tevlar)"));
    for (const Control& c : form.Controls()) {
        const QWidget* widget = program_->window.WidgetFor(c);
        const QVariant text = widget != nullptr ? widget->property("text") : QVariant();
        if (text.isValid()) {
            // A number box shows its text, every other control its caption.
            QCOMPARE(text.toString(),
                     qobject_cast<const QLineEdit*>(widget) != nullptr ? c.Text() : c.Caption());
        }
    }
}

QTEST_MAIN(TestQtTexts)
#include "test_qt_texts.moc"
