// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The number boxes' four typed characters: counted as characters, never half of one, and
// the text already in a box kept as Qt's limit keeps it.

#include "number_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QtTest>

namespace {

// Any half of a character left alone: a high surrogate without its low one, or the other
// way round.
bool HasHalfCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) {
            return true;
        }
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate())) {
            return true;
        }
    }
    return false;
}

// Each character of `text` typed, as a keyboard or an input method hands it over.
void Type(QWidget& box, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(&box, &release);
        i += n - 1;
    }
}

}  // namespace

class TestNumberBox : public QObject {
    Q_OBJECT
  private slots:
    void atMostFourWholeCharacters_data();
    void atMostFourWholeCharacters();
    void aLongerProgramTextStaysWhole();
};

void TestNumberBox::atMostFourWholeCharacters_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from");    // where the put-in text goes: the cursor, or the
    QTest::addColumn<int>("length");  // start and length of the selection it replaces
    QTest::addColumn<bool>("paste");  // else typed
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("after");
    const QString smile = QStringLiteral("😀");
    QTest::addRow("a and three emoji pasted")
        << "" << 0 << 0 << true << "a" + smile.repeated(3) << "a" + smile.repeated(3);
    QTest::addRow("a and four emoji over 数１")
        << "数１" << 0 << 2 << true << "a" + smile.repeated(4) << "a" + smile.repeated(3);
    QTest::addRow("two emoji after a and two") << "a" + smile.repeated(2) << 3 << 0 << true
                                               << smile.repeated(2) << "a" + smile.repeated(3);
    QTest::addRow("five emoji pasted")
        << "" << 0 << 0 << true << smile.repeated(5) << smile.repeated(4);
    QTest::addRow("five digits pasted") << "" << 0 << 0 << true << "12345"
                                        << "1234";
    QTest::addRow("pasted in the middle") << "ab" << 1 << 0 << true << "XYZW"
                                          << "aXYb";
    QTest::addRow("emoji pasted in the middle")
        << "a" + smile + "c" << 1 << 0 << true << smile.repeated(2)
        << "a" + smile.repeated(2) + "c";
    QTest::addRow("emoji typed as the fourth")
        << "abc" << 3 << 0 << false << smile << "abc" + smile;
    QTest::addRow("emoji typed as a fifth") << "abcd" << 4 << 0 << false << smile << "abcd";
    QTest::addRow("emoji typed one by one")
        << "" << 0 << 0 << false << smile.repeated(5) << smile.repeated(4);
    QTest::addRow("full-width digits typed") << "" << 0 << 0 << false << "１２３４５"
                                             << "１２３４";
    QTest::addRow("full-width digits over 数２") << "数２" << 0 << 2 << false << "２０"
                                                 << "２０";
    QTest::addRow("full-width digits pasted") << "" << 0 << 0 << true << "１２．５"
                                              << "１２．５";
    QTest::addRow("a fifth digit typed") << "1234" << 4 << 0 << false << "5"
                                         << "1234";
}

void TestNumberBox::atMostFourWholeCharacters() {
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(bool, paste);
    QFETCH(QString, put);
    QFETCH(QString, after);
    QWidget window;
    auto* box = new NumberBox(Qt::white, &window);
    box->ShowProgramText(before);
    window.show();
    box->setFocus();
    if (length > 0) {
        box->setSelection(from, length);
    } else {
        box->setCursorPosition(from);
    }
    if (paste) {
        QApplication::clipboard()->setText(put);
        box->paste();
    } else {
        Type(*box, put);
    }
    QCOMPARE(box->text(), after);
    QVERIFY(!HasHalfCharacter(box->text()));
}

void TestNumberBox::aLongerProgramTextStaysWhole() {
    QWidget window;
    auto* box = new NumberBox(Qt::white, &window);
    window.show();
    box->setFocus();
    box->ShowProgramText(QStringLiteral("12.345"));
    QCOMPARE(box->text(), QStringLiteral("12.345"));
    // As many characters as it shows may be typed back after it.
    box->setSelection(0, 6);
    Type(*box, QStringLiteral("９８７６５４３"));
    QCOMPARE(box->text(), QStringLiteral("９８７６５４"));
    box->ShowProgramText(QStringLiteral("数１"));
    box->setCursorPosition(2);
    Type(*box, QStringLiteral("😀😀😀"));
    QCOMPARE(box->text(), QStringLiteral("数１😀😀"));
}

QTEST_MAIN(TestNumberBox)
#include "test_number_box.moc"
