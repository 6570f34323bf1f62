// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "time_text.h"

#include <QtTest>

class TestTimeText : public QObject {
    Q_OBJECT
  private slots:
    void text_data();
    void text();
};

void TestTimeText::text_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0.0 << " 0 ";
    QTest::addRow("a tenth, no zero before the point") << 0.1 << " .1 ";
    QTest::addRow("nine tenths") << 0.9 << " .9 ";
    QTest::addRow("one") << 1.0 << " 1 ";
    QTest::addRow("one point one") << 1.1 << " 1.1 ";
    QTest::addRow("tenths from division") << 199 / 10.0 << " 19.9 ";
    QTest::addRow("three tenths from division") << 3 / 10.0 << " .3 ";
    QTest::addRow("twenty") << 20.0 << " 20 ";
    QTest::addRow("negative whole") << -3.0 << "-3 ";
    QTest::addRow("negative fraction") << -0.5 << "-.5 ";
    QTest::addRow("fifteen significant digits") << 1.0 / 3 << " .333333333333333 ";
    QTest::addRow("trailing zeros dropped") << 2.5 << " 2.5 ";
    QTest::addRow("large") << 1e20 << " 1E+20 ";
}

void TestTimeText::text() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(TimeText(x), text);
}

QTEST_GUILESS_MAIN(TestTimeText)
#include "test_time_text.moc"
