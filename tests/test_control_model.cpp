// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "control.h"
#include "window_description.h"
#include "window_model.h"

#include <QtTest>

#include <vector>

namespace {

// Records every change the model reports.
class WriteLog final : public ControlObserver {
  public:
    void ControlChanged(const Control& control, Property property) override {
        changes.push_back({&control, property});
    }
    struct Change {
        const Control* control;
        Property property;
    };
    std::vector<Change> changes;
};

}  // namespace

class TestControlModel : public QObject {
    Q_OBJECT
  private slots:
    void initialStateAfterLoad();
    void restPoseOfLinesAndBoxes_data();
    void restPoseOfLinesAndBoxes();
    void positionsReadBackExactly_data();
    void positionsReadBackExactly();
    void onlyChangesAreReported();
    void descriptionOrders();
};

void TestControlModel::initialStateAfterLoad() {
    WindowModel form;
    QCOMPARE(form.Window().Caption(), QStringLiteral("Form1"));
    QVERIFY(form.nextButton.Visible());
    form.Load();

    QCOMPARE(form.Window().Caption(), QStringLiteral("４.比例と反比例(Tevlar)"));
    QVERIFY(!form.nextButton.Visible());
    QCOMPARE(form.figure.Left(), 4680.0f);
    QCOMPARE(form.figure.Top(), 2650.0f);
    QVERIFY(form.timeDisplay.Caption().isEmpty());
    for (std::int16_t i = 0; i < 6; ++i) {
        QCOMPARE(form.QuantityBox(i).Value(), std::int16_t{0});
    }
    QCOMPARE(form.numbersSwitch.Value(), std::int16_t{0});
    QCOMPARE(form.startButton.Caption(), QStringLiteral("スタート"));
    QCOMPARE(form.stepButton.Caption(), QStringLiteral("１秒毎スタート"));
    QCOMPARE(form.endButton.Caption(), QStringLiteral("終了"));
    QCOMPARE(form.nextButton.Caption(), QStringLiteral("次"));
    QCOMPARE(form.timeHeading.Caption(), QStringLiteral("時 間"));
    QCOMPARE(form.secondsLabel.Caption(), QStringLiteral("秒"));
    QVERIFY(form.startButton.Enabled() && form.stepButton.Enabled() && form.endButton.Enabled());
    QCOMPARE(form.NextPressed, std::int16_t{0});
    QCOMPARE(form.QuantityBox(0).Caption(), QStringLiteral("W"));
    QCOMPARE(form.QuantityBox(5).Caption(), QStringLiteral("-L"));
    QCOMPARE(form.numbersSwitch.Caption(), QStringLiteral("On/Off"));
}

void TestControlModel::restPoseOfLinesAndBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<float>>("place");  // X1 Y1 X2 Y2, or Left Top Width Height
    QTest::addRow("Line1") << "Line1" << QList<float>{2040, 4800, 2880, 4800};
    QTest::addRow("Line2") << "Line2" << QList<float>{2040, 5040, 2880, 5040};
    QTest::addRow("Line3") << "Line3" << QList<float>{2040, 5280, 2880, 5280};
    QTest::addRow("Text1") << "Text1" << QList<float>{3120, 4920, 855, 375};
    QTest::addRow("Text2") << "Text2" << QList<float>{4080, 4920, 855, 375};
    QTest::addRow("hito") << "hito" << QList<float>{4680, 2650, 570, 960};
}

void TestControlModel::restPoseOfLinesAndBoxes() {
    QFETCH(QString, name);
    QFETCH(QList<float>, place);
    WindowModel form;
    for (const Control& c : form.Controls()) {
        if (c.Name() != name) {
            continue;
        }
        const QList<float> actual = c.Kind() == ControlKind::Line
                                        ? QList<float>{c.X1(), c.Y1(), c.X2(), c.Y2()}
                                        : QList<float>{c.Left(), c.Top(), c.Width(), c.Height()};
        QCOMPARE(actual, place);
        return;
    }
    QFAIL("no such control");
}

void TestControlModel::positionsReadBackExactly_data() {
    QTest::addColumn<float>("written");
    QTest::addRow("end of the last frame") << 11191.95f;
    QTest::addRow("figure's design top") << 2650.0f;
    QTest::addRow("figure level") << 4332.835f;
    QTest::addRow("not a whole twip") << 0.1f;
}

void TestControlModel::positionsReadBackExactly() {
    QFETCH(float, written);
    WindowModel form;
    form.remainingLine.SetX1(written);
    form.figure.SetTop(written);
    form.riddenBox.SetLeft(written);
    QCOMPARE(form.remainingLine.X1(), written);
    QCOMPARE(form.figure.Top(), written);
    QCOMPARE(form.riddenBox.Left(), written);
}

void TestControlModel::onlyChangesAreReported() {
    WindowModel form;
    WriteLog log;
    form.SetObserver(&log);
    form.riddenLine.SetX1(2040);  // the value it already has
    form.riddenBox.SetText(QStringLiteral("数１"));
    QCOMPARE(log.changes.size(), std::size_t{0});
    form.riddenLine.SetX1(2041);
    form.riddenBox.SetText(QStringLiteral("12"));
    QCOMPARE(log.changes.size(), std::size_t{2});
    QCOMPARE(log.changes[0].control, &form.riddenLine);
    QVERIFY(log.changes[0].property == Property::X1);
    QVERIFY(log.changes[1].property == Property::Text);
    form.SetObserver(nullptr);
}

void TestControlModel::descriptionOrders() {
    const auto names = [](const std::vector<const ControlDesign*>& order) {
        QStringList list;
        for (const ControlDesign* d : order) {
            list << window_description::ObjectName(*d);
        }
        return list.join(' ');
    };
    QCOMPARE(names(window_description::PaintOrder()),
             QStringLiteral("hito Line1 Line2 Line3 Label2 Label3 Label1"));
    QCOMPARE(names(window_description::StackOrder()),
             QStringLiteral(
                 "Cmdスタート Cmd終了 Check(0) Check(1) Check(2) Check(3) Check(4) Check(5) Text1 "
                 "Text2 Check1 Cmd順次 Cmd次"));
    QCOMPARE(names(window_description::TabOrder()), names(window_description::StackOrder()));
    QCOMPARE(window_description::Controls().size(), std::size_t{20});
}

QTEST_GUILESS_MAIN(TestControlModel)
#include "test_control_model.moc"
