// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"
#include "pictures.h"
#include "shown_program_x11.h"
#include "x_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestWindowX11 : public ShownProgramX11 {
    Q_OBJECT
  private slots:
    void shownAsDesigned();
    void restColours_data();
    void restColours();
    void figureAtRest();
    void japaneseFace();
    void numberBoxRefusesAFifthCharacter();
    void numberBoxCutsAPaste();
    void continuousRideEndsOnTheTriangle();
    void keysDuringARideNeverEndTheLesson_data();
    void keysDuringARideNeverEndTheLesson();

  private:
    QWidget* Widget(const Control& c) { return program_->window.WidgetFor(c); }
};

void TestWindowX11::shownAsDesigned() {
    LessonWindow& w = program_->window;
    QCOMPARE(w.windowTitle(), QStringLiteral("４.比例と反比例(Tevlar)"));
    QCOMPARE(w.size(), QSize(851, 364));
    QVERIFY(!Widget(program_->form.nextButton)->isVisible());
    QCOMPARE(w.focusWidget(), Widget(program_->form.startButton));
}

void TestWindowX11::restColours_data() {
    AddRestColours();
}

void TestWindowX11::restColours() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QColor shown = GrabShown(program_->window).pixelColor(pixel);
    QVERIFY2(LooksLike(shown, colour), qPrintable(Describe(shown)));
}

void TestWindowX11::figureAtRest() {
    // Left 4680, Top 2650 twips: 312 and 176 2/3 pixels, drawn at the nearest pixel.
    const QImage figure =
        QImage(QString::fromLatin1(pictures::kFigurePicture)).convertToFormat(QImage::Format_RGB32);
    const QImage shot = GrabShown(program_->window);
    // The lines lie over the figure only during a ride; at rest it is whole.
    const int differing = DifferingPixels(shot, QPoint(312, 177), figure);
    QCOMPARE(differing, 0);
}

void TestWindowX11::japaneseFace() {
    const QString family = QFontInfo(Widget(program_->form.startButton)->font()).family();
    QVERIFY2(family == QLatin1String("IPAPGothic") || family == QLatin1String("Noto Sans CJK JP"),
             qPrintable("no Japanese gothic face found, got " + family +
                        " (install fonts-ipafont-gothic)"));
    QCOMPARE(QFontInfo(Widget(program_->form.startButton)->font()).pixelSize(), 19);
    QVERIFY(QFontMetrics(Widget(program_->form.stepButton)->font())
                .inFontUcs4(QStringLiteral("秒").toUcs4().front()));
}

void TestWindowX11::numberBoxRefusesAFifthCharacter() {
    auto* box = static_cast<QLineEdit*>(Widget(program_->form.riddenBox));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12345"));
    QCOMPARE(box->text(), QStringLiteral("1234"));
    QCOMPARE(program_->form.riddenBox.Text(), QStringLiteral("1234"));
}

void TestWindowX11::numberBoxCutsAPaste() {
    auto* box = static_cast<QLineEdit*>(Widget(program_->form.remainingBox));
    QApplication::clipboard()->setText(QStringLiteral("987654321"));
    box->setFocus();
    box->selectAll();
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("9876"));
    QCOMPARE(program_->form.remainingBox.Text(), QStringLiteral("9876"));
}

void TestWindowX11::continuousRideEndsOnTheTriangle() {
    WindowModel& form = program_->form;
    QTest::mouseClick(Widget(form.QuantityBox(0)), Qt::LeftButton);
    QTest::mouseClick(Widget(form.numbersSwitch), Qt::LeftButton);
    QCOMPARE(form.QuantityBox(0).Value(), std::int16_t{1});
    QCOMPARE(form.numbersSwitch.Value(), std::int16_t{1});

    QElapsedTimer ride;
    ride.start();
    QTest::mouseClick(Widget(form.startButton), Qt::LeftButton);  // returns when the ride ends
    qInfo("continuous ride took %lld ms of wall time (578 pauses of 10 ms: 5780 ms)",
          static_cast<long long>(ride.elapsed()));

    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(form.riddenBox.Text(), QStringLiteral("800"));
    QCOMPARE(static_cast<QPushButton*>(Widget(form.startButton))->text(),
             QStringLiteral("もう１度"));
    // riddenLine from 4940 to 11191.95 at the level 1580.31: pixels 329 to 746 on row 105.
    const QList<int> alongTheLine{335, 420, 500, 600, 700, 740};
    const QPoint inTheBox(527, 126);
    const auto lastFrameShown = [&] {
        const QImage shown = GrabShown(program_->window);
        for (int x : alongTheLine) {
            if (!LooksLike(shown.pixelColor(x, 105), QColor(255, 0, 255))) {
                return false;
            }
        }
        return LooksLike(shown.pixelColor(inTheBox), QColor(255, 192, 192));
    };
    WaitUntil(lastFrameShown);  // the ride's last paint may still be on its way
    const QImage shot = GrabShown(program_->window);
    for (int x : alongTheLine) {
        QVERIFY2(LooksLike(shot.pixelColor(x, 105), QColor(255, 0, 255)),
                 qPrintable(QString("x %1: %2").arg(x).arg(Describe(shot.pixelColor(x, 105)))));
    }
    // The pale red box at Left 7852.23, Top 1580.31: from pixel (523, 105), 57 by 25.
    QVERIFY2(LooksLike(shot.pixelColor(inTheBox), QColor(255, 192, 192)),
             qPrintable(Describe(shot.pixelColor(inTheBox))));
    QCOMPARE(Widget(form.riddenBox)->geometry(), QRect(523, 105, 57, 25));
}

void TestWindowX11::keysDuringARideNeverEndTheLesson_data() {
    QTest::addColumn<bool>("stepwise");
    QTest::addRow("continuous") << false;
    QTest::addRow("stepwise") << true;
}

// A start button pressed from the keyboard is disabled at once; the keys the learner goes
// on pressing must not land on "終了" and end the lesson. In the stepwise ride they
// press "次".
void TestWindowX11::keysDuringARideNeverEndTheLesson() {
    QFETCH(bool, stepwise);
    WindowModel& form = program_->form;
    LessonWindow& window = program_->window;
    QWidget* start = Widget(stepwise ? form.stepButton : form.startButton);
    start->setFocus();
    QStringList focused;
    QTimer keys;
    keys.setInterval(stepwise ? 60 : 400);
    connect(&keys, &QTimer::timeout, this, [&] {
        QWidget* target = window.focusWidget();
        focused << (target != nullptr ? target->objectName() : QStringLiteral("none"));
        QTest::keyClick(target, Qt::Key_Space);
    });
    keys.start();
    QTest::keyClick(start, Qt::Key_Space);  // returns when the ride has finished
    keys.stop();

    QVERIFY(!program_->pump.ProgramEnded());
    QVERIFY2(!focused.contains(QStringLiteral("Cmd終了")), qPrintable(focused.join(' ')));
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
    QCOMPARE(window.focusWidget(), start);  // back on the button once it is enabled again
    if (stepwise) {
        QVERIFY2(focused.count(QStringLiteral("Cmd次")) >= 19, qPrintable(focused.join(' ')));
    }
}

QTEST_MAIN(TestWindowX11)
#include "test_window_x11.moc"
