// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "window_model.h"

#include <QtTest>

namespace {

const QStringList kCaptions = {"W", "-W", "H", "-H", "L", "-L"};

// What the learner does: a click flips the box, then its click handler runs.
void Toggle(WindowModel& form, std::int16_t index) {
    Control& box = form.QuantityBox(index);
    box.SetValue(box.Value() == 1 ? 0 : 1);
}

QString Checked(WindowModel& form) {
    QStringList checked;
    for (std::int16_t i = 0; i < 6; ++i) {
        if (form.QuantityBox(i).Value() == 1) {
            checked << kCaptions[i];
        }
    }
    return checked.isEmpty() ? QStringLiteral("none") : checked.join(", ");
}

void Select(WindowModel& form, const QString& selection) {
    if (selection == QLatin1String("none")) {
        return;
    }
    for (const QString& caption : selection.split(", ")) {
        Toggle(form, static_cast<std::int16_t>(kCaptions.indexOf(caption)));
    }
}

}  // namespace

class TestQuantitySelector : public QObject {
    Q_OBJECT
  private slots:
    void outcomeOfEveryToggle_data();
    void outcomeOfEveryToggle();
    void numbersSwitchIsIndependent();
    void writeThatChangesNothingIsSilent();
};

void TestQuantitySelector::outcomeOfEveryToggle_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("toggled");
    QTest::addColumn<QString>("after");
    // Rows: boxes checked before; columns: the box toggled; cells: boxes checked after.
    const QList<QPair<QString, QStringList>> table = {
        {"none", {"W", "-W", "H", "-H", "L", "-L"}},
        {"W", {"none", "W, -W", "none", "none", "none", "none"}},
        {"-W", {"W, -W", "none", "none", "none", "none", "none"}},
        {"W, -W", {"-W", "W", "none", "none", "none", "none"}},
        {"H", {"none", "none", "none", "H, -H", "none", "none"}},
        {"-H", {"none", "none", "H, -H", "none", "none", "none"}},
        {"H, -H", {"none", "none", "-H", "H", "none", "none"}},
        {"L", {"none", "none", "none", "none", "none", "L, -L"}},
        {"-L", {"none", "none", "none", "none", "L, -L", "none"}},
        {"L, -L", {"none", "none", "none", "none", "-L", "L"}},
    };
    for (const auto& [before, outcomes] : table) {
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("%s, toggle %s", qPrintable(before), qPrintable(kCaptions[i]))
                << before << i << outcomes[i];
        }
    }
}

void TestQuantitySelector::outcomeOfEveryToggle() {
    QFETCH(QString, before);
    QFETCH(int, toggled);
    QFETCH(QString, after);
    WindowModel form;
    Select(form, before);
    QCOMPARE(Checked(form), before);
    Toggle(form, static_cast<std::int16_t>(toggled));
    QCOMPARE(Checked(form), after);
}

void TestQuantitySelector::numbersSwitchIsIndependent() {
    WindowModel form;
    Select(form, "W, -W");
    form.numbersSwitch.SetValue(1);
    QCOMPARE(Checked(form), QStringLiteral("W, -W"));
    Toggle(form, 4);  // clears every pair, never the numbers switch
    QCOMPARE(Checked(form), QStringLiteral("none"));
    QCOMPARE(form.numbersSwitch.Value(), std::int16_t{1});
    form.numbersSwitch.SetValue(0);
    Toggle(form, 2);
    QCOMPARE(Checked(form), QStringLiteral("H"));
    QCOMPARE(form.numbersSwitch.Value(), std::int16_t{0});
}

void TestQuantitySelector::writeThatChangesNothingIsSilent() {
    // Clearing boxes that are clear must not re-enter the handler without end.
    WindowModel form;
    for (std::int16_t i = 0; i < 6; ++i) {
        form.QuantityBox(i).SetValue(0);
    }
    QCOMPARE(Checked(form), QStringLiteral("none"));
}

QTEST_GUILESS_MAIN(TestQuantitySelector)
#include "test_quantity_selector.moc"
