// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "comma_locale.h"
#include "continuous_ride.h"
#include "fake_platform.h"
#include "paced_wait.h"
#include "skip_test.h"
#include "stepwise_ride.h"
#include "time_text.h"
#include "window_model.h"

#include <QtTest>

#include <clocale>
#include <vector>

// The lesson under a locale whose decimal point is a comma: every text it shows is what it
// shows in the C locale, with a point.
class TestCommaLocale : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void timeTexts_data();
    void timeTexts();
    void ridesShowWhatTheyShowInC_data();
    void ridesShowWhatTheyShowInC();

  private:
    std::unique_ptr<QTemporaryDir> compiled_;
    QByteArray comma_;
};

namespace {

// Every text of the window after each frame of a ride, every quantity and its number shown.
std::vector<QString> RideTexts(bool stepwise) {
    WindowModel form;
    form.Load();
    for (std::int16_t box = 0; box < 6; ++box) {
        form.QuantityBox(box).SetValue(1);
    }
    form.numbersSwitch.SetValue(1);
    std::vector<QString> seen;
    const auto look = [&] {
        seen.push_back(form.timeDisplay.Caption() + QLatin1Char('|') + form.riddenBox.Text() +
                       QLatin1Char('|') + form.remainingBox.Text());
    };
    ScriptedPump pump;
    if (stepwise) {
        pump.onPump = [&](int) {
            look();
            NextButtonClick(form);
        };
        StepButtonClick(form, pump);
    } else {
        SteppingCounter counter(0, 10);
        pump.onPump = [&](int) { look(); };
        StartButtonClick(form, pump, counter);
    }
    look();
    return seen;
}

}  // namespace

void TestCommaLocale::initTestCase() {
    comma_ = UseCommaLocale(compiled_);
    std::setlocale(LC_ALL, "C");
    if (comma_.isEmpty()) {
        SKIP_TEST("no locale with a decimal comma is installed, and localedef could not make one");
    }
}

void TestCommaLocale::cleanupTestCase() {
    std::setlocale(LC_ALL, "C");
}

void TestCommaLocale::timeTexts_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::addRow("six tenths") << 6 / 10.0 << " .6 ";
    QTest::addRow("three point eight") << 38 / 10.0 << " 3.8 ";
    QTest::addRow("seven point one") << 71 / 10.0 << " 7.1 ";
    QTest::addRow("nineteen point nine") << 199 / 10.0 << " 19.9 ";
    QTest::addRow("negative fraction") << -0.5 << "-.5 ";
    QTest::addRow("fifteen significant digits") << 1.0 / 3 << " .333333333333333 ";
    QTest::addRow("large") << 1.5e20 << " 1.5E+20 ";
}

void TestCommaLocale::timeTexts() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QVERIFY(std::setlocale(LC_ALL, comma_.constData()) != nullptr);
    const QString shown = TimeText(x);
    std::setlocale(LC_ALL, "C");
    QCOMPARE(shown, text);
}

void TestCommaLocale::ridesShowWhatTheyShowInC_data() {
    QTest::addColumn<bool>("stepwise");
    QTest::addRow("continuous") << false;
    QTest::addRow("stepwise") << true;
}

void TestCommaLocale::ridesShowWhatTheyShowInC() {
    QFETCH(bool, stepwise);
    const std::vector<QString> inC = RideTexts(stepwise);
    QVERIFY(std::setlocale(LC_ALL, comma_.constData()) != nullptr);
    const std::vector<QString> underComma = RideTexts(stepwise);
    std::setlocale(LC_ALL, "C");
    QCOMPARE(underComma.size(), inC.size());
    for (std::size_t i = 0; i < inC.size(); ++i) {
        QCOMPARE(underComma[i], inC[i]);
    }
}

QTEST_GUILESS_MAIN(TestCommaLocale)
#include "test_comma_locale.moc"
