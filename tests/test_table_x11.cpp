// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The table and graph beside the lesson (Ctrl+G) in the real program on an X server of the
// test's own, big enough for ×3: it opens beside the lesson and leaves the lesson's
// pixels as they are, its table fills from a real ride, Ctrl+C copies it, the picture keys
// take its picture while it is active, and a ride with it open keeps its pace.
// With ESCALATOR_TABLE_SHOTS=DIR it also saves its pictures at ×1 and ×2 there.
#include "own_x_server.h"
#include "ride_graph.h"
#include "ride_record.h"
#include "screen_probe.h"
#include "shown_program_x11.h"
#include "table_window.h"
#include "wait_until.h"
#include "x_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QSize kScreen(2600, 1300);  // room for the lesson at ×3
constexpr std::int16_t kL = 4;

QString ShotsFolder() {
    return qEnvironmentVariable("ESCALATOR_TABLE_SHOTS");
}

}  // namespace

class TestTableX11 : public ShownProgramX11 {
    Q_OBJECT
  private slots:
    void cleanup() override;
    void opensBesideTheLesson();
    void followsTheLessonsZoom();
    void lessonPixelsStay();
    void tableFillsFromTheRide_data();
    void tableFillsFromTheRide();
    void copiesTheTable();
    void pictureKeysTakeItsPicture();
    void rideKeepsItsPace_data();
    void rideKeepsItsPace();
    void pictures_data();
    void pictures();

  private:
    QPushButton& Button(const Control& control) {
        return *static_cast<QPushButton*>(program_->window.WidgetFor(control));
    }
    void PressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    TableWindow& OpenTable();
    // A whole ride, pressed as the learner presses it ("次" at every wait); returns when it
    // has ended.
    // In the one-second ride, each next step waits until `readyForNext` says so.
    void Ride(bool stepwise, const std::function<bool()>& readyForNext = {});
    void Reset() { Button(program_->form.startButton).click(); }
    void Save(QWidget& window, const QString& name);
};

void TestTableX11::cleanup() {
    // The zoom is the screen's: the next program starts at ×1.
    program_->zoom.ZoomToOne();
    QVERIFY(WaitUntil([this] { return program_->window.devicePixelRatioF() == 1; }));
    ShownProgramX11::cleanup();
}

TableWindow& TestTableX11::OpenTable() {
    PressKey(program_->window, Qt::Key_G, Qt::ControlModifier);
    TableWindow* table = program_->teacherKeys.Table();
    if (table == nullptr) {
        QTest::qFail("Ctrl+G opened no table", __FILE__, __LINE__);
        std::abort();
    }
    if (!QTest::qWaitForWindowExposed(table)) {
        qWarning("the table window was not exposed");
    }
    return *table;
}

void TestTableX11::Ride(bool stepwise, const std::function<bool()>& readyForNext) {
    QTimer next;
    next.setInterval(2);
    QPushButton& nextButton = Button(program_->form.nextButton);
    connect(&next, &QTimer::timeout, this, [&nextButton, &readyForNext] {
        if (nextButton.isVisible() && nextButton.isEnabled() && (!readyForNext || readyForNext())) {
            nextButton.click();
        }
    });
    next.start();
    Button(stepwise ? program_->form.stepButton : program_->form.startButton).click();
}

void TestTableX11::Save(QWidget& window, const QString& name) {
    if (ShotsFolder().isEmpty()) {
        return;
    }
    QTest::qWait(50);  // its last paint, as the teacher sees it
    QVERIFY(window.grab().save(ShotsFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void TestTableX11::opensBesideTheLesson() {
    TableWindow& table = OpenTable();
    QVERIFY(table.isVisible());
    QVERIFY(!table.isModal());
    QVERIFY(table.isWindow());
    QVERIFY(!table.frameGeometry().intersects(program_->window.frameGeometry()));
    QVERIFY(program_->window.screen()->availableGeometry().contains(table.frameGeometry()));
    QCOMPARE(table.Table().model()->rowCount(), 21);
    QCOMPARE(table.Table().model()->columnCount(), 7);
    QCOMPARE(table.Table().model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("時間（秒）"));
    QVERIFY(!table.FormulaSwitch().isChecked());
    // Esc closes it; the lesson goes on.
    const auto closeWithEscape = [&] {
        table.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        PressKey(table, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(WaitUntil([&] { return !table.isVisible(); }));
        QVERIFY(program_->window.isVisible());
    };
    closeWithEscape();
}

void TestTableX11::followsTheLessonsZoom() {
    // Opened at the lesson's zoom, and zoomed with it while open, on the screen still.
    program_->zoom.ZoomTo(2);
    QVERIFY(WaitUntil([&] { return program_->window.devicePixelRatioF() == 2; }));
    TableWindow& table = OpenTable();
    QCOMPARE(table.devicePixelRatioF(), 2.0);
    // The screen's free area in Qt's pixels, which the zoom changes.
    const auto onScreen = [&] {
        return program_->window.screen()->availableGeometry().contains(table.frameGeometry());
    };
    QVERIFY(onScreen());
    program_->zoom.ZoomTo(1.5);
    QVERIFY(WaitUntil([&] { return table.devicePixelRatioF() == 1.5; }));
    QVERIFY(WaitUntil(onScreen));
    QVERIFY(WaitUntil([&] { return GrabShown(table).size() == table.size() * 1.5; }));
}

void TestTableX11::lessonPixelsStay() {
    // Its pixels after the same ride, with and without the table open: the same.
    auto& form = program_->form;
    form.QuantityBox(kL).SetValue(1);
    form.numbersSwitch.SetValue(1);
    Ride(false);
    QVERIFY(WaitUntil([&] { return DifferenceFromWhole(program_->window).isEmpty(); }));
    const QImage ridePlain = GrabShown(program_->window);
    Reset();
    QVERIFY(WaitUntil([&] { return DifferenceFromWhole(program_->window).isEmpty(); }));
    const QImage restPlain = GrabShown(program_->window);
    TableWindow& table = OpenTable();
    program_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->window));
    QVERIFY(WaitUntil([&] { return GrabShown(program_->window) == restPlain; }));
    Ride(false);
    QVERIFY(WaitUntil([&] { return DifferenceFromWhole(program_->window).isEmpty(); }));
    QCOMPARE(GrabShown(program_->window), ridePlain);
    QVERIFY(table.isVisible());
}

void TestTableX11::tableFillsFromTheRide_data() {
    QTest::addColumn<bool>("stepwise");
    QTest::addColumn<bool>("formulas");
    QTest::addRow("continuous") << false << false;
    QTest::addRow("one-second") << true << false;
    QTest::addRow("continuous, formulas shown") << false << true;
    QTest::addRow("one-second, formulas shown") << true << true;
}

void TestTableX11::tableFillsFromTheRide() {
    QFETCH(bool, stepwise);
    QFETCH(bool, formulas);
    program_->form.QuantityBox(kL).SetValue(1);
    TableWindow& table = OpenTable();
    table.FormulaSwitch().setChecked(formulas);
    const QAbstractItemModel& shown = *table.Table().model();
    QCOMPARE(shown.data(shown.index(10, 1)).toString(), QString());
    // Painted at rest before the ride, so that the ride's seconds repaint parts of it.
    QVERIFY(WaitUntil([&] { return DifferenceFromWhole(table).isEmpty(); }));
    // In the one-second ride, at every second: the screen shows what painting the window
    // whole does (the formulas' labels and lines among the parts repainted).
    QStringList unlike;
    QElapsedTimer waited;
    waited.start();
    const auto settled = [&] {
        const QString difference = DifferenceFromWhole(table);
        if (difference.isEmpty() || waited.elapsed() > 5000) {
            if (!difference.isEmpty()) {
                unlike << QStringLiteral("at %1 s: %2")
                              .arg(program_->record.LastFilled())
                              .arg(difference);
            }
            waited.restart();
            return true;
        }
        return false;
    };
    Ride(stepwise, stepwise ? std::function<bool()>(settled) : std::function<bool()>());
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(QStringLiteral("; "))));
    const RideRecord& record = program_->record;
    for (int second = 0; second <= 20; ++second) {
        for (int column = 1; column < 7; ++column) {
            QCOMPARE(shown.data(shown.index(second, column)).toString(),
                     QString::number((*record.Row(second))[static_cast<std::size_t>(column - 1)]));
        }
    }
    if (stepwise) {
        QCOMPARE(shown.data(shown.index(10, 1)).toString(), QStringLiteral("400"));
        QCOMPARE(shown.data(shown.index(10, 3)).toString(), QStringLiteral("300"));
        QCOMPARE(shown.data(shown.index(10, 5)).toString(), QStringLiteral("500"));
    }
    // Repainted a second's part at a time, the window shows what painting it whole does.
    QVERIFY2(WaitUntil([&] { return DifferenceFromWhole(table).isEmpty(); }),
             qPrintable(DifferenceFromWhole(table)));
    // The row just filled stands out.
    QVERIFY(shown.data(shown.index(20, 1), Qt::BackgroundRole).isValid());
    QVERIFY(!shown.data(shown.index(19, 1), Qt::BackgroundRole).isValid());
    Reset();
    QCOMPARE(shown.data(shown.index(10, 1)).toString(), QString());
    // Emptied, the graph's points and the formulas' lines are gone from the screen too.
    QVERIFY2(WaitUntil([&] { return DifferenceFromWhole(table).isEmpty(); }),
             qPrintable(DifferenceFromWhole(table)));
}

void TestTableX11::copiesTheTable() {
    TableWindow& table = OpenTable();
    Ride(true);
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.Table().setFocus();
    QApplication::clipboard()->clear();
    PressKey(table, Qt::Key_C, Qt::ControlModifier);
    const QString text = QApplication::clipboard()->text();
    QCOMPARE(text, program_->record.TabSeparated());
    QVERIFY(text.startsWith(QStringLiteral("時間（秒）\tW（cm）\t-W（cm）")));
    QVERIFY(text.contains(QStringLiteral("\n10\t400\t400\t300\t300\t500\t500\n")));
}

void TestTableX11::pictureKeysTakeItsPicture() {
    TableWindow& table = OpenTable();
    table.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    // The keys ask the application which window is active, which it learns a little after
    // the window system has said so.
    QVERIFY(WaitUntil([&table] { return QApplication::activeWindow() == &table; }));
    QApplication::clipboard()->clear();
    PressKey(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(WaitUntil([] { return !QApplication::clipboard()->image().isNull(); }));
    const QSize device = table.size() * table.devicePixelRatioF();
    QCOMPARE(QApplication::clipboard()->image().size(), device);
    // Ctrl+S: the file named after it.
    QString suggested;
    program_->teacherKeys.AskFilesWith(
        [&suggested](QWidget&, const QString& path, std::function<void(const QString&)> chosen) {
            suggested = path;
            chosen(QString());
        });
    PressKey(table, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(WaitUntil([&] { return !suggested.isEmpty(); }));
    QVERIFY2(suggested.contains(QStringLiteral("表とグラフ")), qPrintable(suggested));
    // The lesson active again: the lesson's picture.
    program_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->window));
    QVERIFY(WaitUntil([this] { return QApplication::activeWindow() == &program_->window; }));
    QApplication::clipboard()->clear();
    PressKey(program_->window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(WaitUntil([] { return !QApplication::clipboard()->image().isNull(); }));
    QCOMPARE(QApplication::clipboard()->image().size(),
             program_->window.size() * program_->window.devicePixelRatioF());
}

void TestTableX11::rideKeepsItsPace_data() {
    QTest::addColumn<double>("zoom");
    QTest::addRow("x1") << 1.0;
    QTest::addRow("x3") << 3.0;
}

void TestTableX11::rideKeepsItsPace() {
    QFETCH(double, zoom);
    program_->zoom.ZoomTo(zoom);
    QVERIFY(WaitUntil([&] { return program_->window.devicePixelRatioF() == zoom; }));
    program_->form.QuantityBox(kL).SetValue(1);
    program_->form.numbersSwitch.SetValue(1);
    const auto timedRide = [this] {
        QElapsedTimer wall;
        wall.start();
        Ride(false);
        const qint64 ms = wall.elapsed();
        Reset();
        return ms;
    };
    std::vector<qint64> plain{timedRide(), timedRide()};
    TableWindow& table = OpenTable();
    QVERIFY(WaitUntil([&] { return table.devicePixelRatioF() == zoom; }));
    table.FormulaSwitch().setChecked(true);
    program_->window.activateWindow();
    std::vector<qint64> open{timedRide(), timedRide()};
    const auto [low, high] = std::minmax_element(plain.begin(), plain.end());
    // Within the spread of the plain rides, with room for a loaded machine: a tenth.
    const qint64 allowed = *high + std::max<qint64>(*high - *low, *high / 10);
    qInfo("zoom %.0f: plain rides %lld, %lld ms; with the table %lld, %lld ms (allowed %lld)", zoom,
          static_cast<long long>(plain[0]), static_cast<long long>(plain[1]),
          static_cast<long long>(open[0]), static_cast<long long>(open[1]),
          static_cast<long long>(allowed));
    for (const qint64 ms : open) {
        QVERIFY2(ms <= allowed, qPrintable(QString::number(ms)));
    }
}

void TestTableX11::pictures_data() {
    QTest::addColumn<double>("zoom");
    QTest::addRow("x1") << 1.0;
    QTest::addRow("x2") << 2.0;
}

void TestTableX11::pictures() {
    QFETCH(double, zoom);
    const QString at = zoom == 1 ? QStringLiteral("x1") : QStringLiteral("x2");
    program_->zoom.ZoomTo(zoom);
    QVERIFY(WaitUntil([&] { return program_->window.devicePixelRatioF() == zoom; }));
    TableWindow& table = OpenTable();
    QVERIFY(WaitUntil([&] { return table.devicePixelRatioF() == zoom; }));
    Save(table, QStringLiteral("table-rest-") + at);

    // Mid-ride, the continuous one with L checked: at 8 s.
    auto& form = program_->form;
    form.QuantityBox(kL).SetValue(1);
    form.numbersSwitch.SetValue(1);
    bool taken = false;
    const auto mid = connect(&program_->record, &RideRecord::RowFilled, this, [&](int second) {
        if (!taken && second == 8) {
            taken = true;
            QTimer::singleShot(30, this,
                               [&] { Save(table, QStringLiteral("table-mid-ride-") + at); });
        }
    });
    Ride(false);
    disconnect(mid);
    QVERIFY(taken);
    table.FormulaSwitch().setChecked(true);
    QVERIFY(table.Graph().FormulasShown());
    Save(table, QStringLiteral("table-continuous-L-formula-") + at);

    // The one-second ride with W and -W.
    Reset();
    table.FormulaSwitch().setChecked(false);
    // L cleared first: clearing it from W's handler would run L's, which clears W again.
    form.QuantityBox(kL).SetValue(0);
    form.QuantityBox(0).SetValue(1);
    form.QuantityBox(1).SetValue(1);
    QCOMPARE(form.QuantityBox(0).Value(), std::int16_t{1});
    QCOMPARE(form.QuantityBox(1).Value(), std::int16_t{1});
    Ride(true);
    Save(table, QStringLiteral("table-one-second-W-") + at);
    QCOMPARE(program_->record.LastFilled(), 20);
}

int main(int argc, char* argv[]) {
    OwnXServer server(kScreen);
    if (!server.Running()) {
        qCritical("no Xvfb of the test's own");
        return 1;
    }
    qputenv("DISPLAY", server.Display().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int failed = 0;
    {
        // Gone before its X server is, so that Qt closes its connections to it.
        QApplication app(argc, argv);
        TestTableX11 test;
        failed = QTest::qExec(&test, argc, argv);
    }
    server.End();
    return failed;
}

#include "test_table_x11.moc"
