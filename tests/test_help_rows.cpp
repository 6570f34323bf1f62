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
        rows.push_back({cells.value(0), cells.value(1), cells.value(2)});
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
        const HelpRow none{QStringLiteral("(none)"), QString(), QString()};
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
    const QString text = shown.toPlainText();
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
    for (const char* key : {"Tab / Shift+Tab", "Space, Enter", "Ctrl+plus (Ctrl+=)", "Ctrl+minus",
                            "Ctrl+0", "F11", "F1", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+Shift+S"}) {
        QVERIFY2(items.contains(QString::fromUtf8(key)), key);
    }
}

QTEST_MAIN(TestHelpRows)
#include "test_help_rows.moc"
