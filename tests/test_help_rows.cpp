// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The help window's rows are the README's teachers' tables, word for word, and the help
// shows every one of them.

#include "help_rows.h"
#include "help_window.h"

#include <QFile>
#include <QTextDocument>
#include <QtTest>

namespace {

// The rows of the Markdown table under `heading` in the README, each split into its cells.
std::vector<HelpRow> ReadmeTable(const QString& heading) {
    QFile file(QStringLiteral(ESCALATOR_README));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    std::vector<HelpRow> rows;
    int at = static_cast<int>(lines.indexOf(heading));
    if (at < 0) {
        return rows;
    }
    // The header and its rule first, then the rows up to the first line not of the table.
    while (at < lines.size() && !lines.at(at).startsWith(QLatin1String("| ---"))) {
        ++at;
    }
    for (++at; at < lines.size() && lines.at(at).startsWith(QLatin1Char('|')); ++at) {
        QString line = lines.at(at);
        line = line.mid(2, line.size() - 4);  // "| " and " |"
        const QStringList cells = line.split(QStringLiteral(" | "));
        rows.push_back({cells.value(0), cells.value(1), cells.value(2), {}, {}, 0});
        if (cells.size() != 3) {
            rows.back().item = QStringLiteral("(a row of %1 cells) ").arg(cells.size()) + line;
        }
    }
    return rows;
}

}  // namespace

class TestHelpRows : public QObject {
    Q_OBJECT
  private slots:
    void readmeTablesAreTheHelpsRows_data();
    void readmeTablesAreTheHelpsRows();
    void helpShowsEveryRow();
    void helpNamesEveryKeyTheProgramTakes();
    void menuRowsNameTheirKey();
    void quotedCaptionsDoNotBreak();
};

void TestHelpRows::readmeTablesAreTheHelpsRows_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("keys");
    QTest::addRow("controls") << QStringLiteral("## For teachers / 先生方へ") << false;
    QTest::addRow("keys") << QStringLiteral("### Keys / キー") << true;
}

void TestHelpRows::readmeTablesAreTheHelpsRows() {
    QFETCH(QString, heading);
    QFETCH(bool, keys);
    const std::vector<HelpRow> readme = ReadmeTable(heading);
    const std::vector<HelpRow>& help = keys ? KeyRows() : ControlRows();
    QVERIFY2(!readme.empty(), qPrintable(heading + QStringLiteral(": no table in the README")));
    for (std::size_t k = 0; k < std::max(readme.size(), help.size()); ++k) {
        const HelpRow none{QStringLiteral("(none)"), QString(), QString(), {}, {}, 0};
        const HelpRow& a = k < readme.size() ? readme[k] : none;
        const HelpRow& b = k < help.size() ? help[k] : none;
        QCOMPARE(a.item, b.item);
        QCOMPARE(a.japanese, b.japanese);
        QCOMPARE(a.english, b.english);
    }
}

void TestHelpRows::helpShowsEveryRow() {
    QTextDocument shown;
    shown.setHtml(HelpHtml());
    // The word joiners that keep a quoted caption on one line are not part of the text.
    const QString text = shown.toPlainText().remove(QChar(0x2060));
    for (const auto* rows : {&KeyRows(), &ControlRows()}) {
        for (const HelpRow& row : *rows) {
            for (const QString& cell : {row.item, row.japanese, row.english}) {
                QVERIFY2(text.contains(cell), qPrintable(cell));
            }
        }
    }
    // Japanese first, the English beside it.
    QVERIFY(text.indexOf(KeyRows().front().japanese) < text.indexOf(KeyRows().front().english));
}

void TestHelpRows::helpNamesEveryKeyTheProgramTakes() {
    QStringList items;
    for (const HelpRow& row : KeyRows()) {
        items << row.item;
    }
    for (const char* key :
         {"Tab / Shift+Tab", "Space, Enter", "Page Down", "Ctrl+plus (Ctrl+=, Ctrl+;, keypad +)",
          "Ctrl+minus (keypad -)", "Ctrl+0 (keypad 0)", "F11", "F1", "Ctrl+G", "Ctrl+Shift+C",
          "Ctrl+S", "Ctrl+Shift+S"}) {
        QVERIFY2(items.contains(QString::fromUtf8(key)), key);
    }
}

void TestHelpRows::menuRowsNameTheirKey() {
    // The menu shows a row's key beside it and fires the shortcut of that key: the first
    // key the row names is that key.
    int inMenu = 0;
    for (const HelpRow& row : KeyRows()) {
        if (row.menu.isEmpty()) {
            QVERIFY2(row.key.isEmpty(), qPrintable(row.item));
            continue;
        }
        ++inMenu;
        QVERIFY2(!row.key.isEmpty(), qPrintable(row.item));
        QString first = row.item.section(QLatin1Char(' '), 0, 0);
        first.replace(QStringLiteral("plus"), QStringLiteral("+"));
        first.replace(QStringLiteral("minus"), QStringLiteral("-"));
        QCOMPARE(QKeySequence(first), row.key);
    }
    QCOMPARE(inMenu, 9);  // with the table and graph's
}

void TestHelpRows::quotedCaptionsDoNotBreak() {
    // Laid out at the narrowest width, the English of On/Off keeps "数１" on one line.
    QTextDocument shown;
    shown.setHtml(HelpHtml());
    shown.setTextWidth(200);
    const QString text = shown.toPlainText();
    QVERIFY(text.contains(QStringLiteral("\"数") + QChar(0x2060) + QStringLiteral("１\"")));
    QVERIFY(text.contains(QStringLiteral("「数") + QChar(0x2060) + QStringLiteral("１」")));
}

QTEST_MAIN(TestHelpRows)
#include "test_help_rows.moc"
