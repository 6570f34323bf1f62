// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"
#include "ride_hands.h"
#include "x_fixture.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// Enter, Space and Page Down held down on the real X server, which repeats a held key 25
// times a second: on "次" in the stepwise ride they move it one step, not through the ride.
class TestHeldKeysX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void heldKeyOnNextIsOneStep_data();
    void heldKeyOnNextIsOneStep();
};

void TestHeldKeysX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestHeldKeysX11::heldKeyOnNextIsOneStep_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addRow("Enter") << QByteArray("Return");
    QTest::addRow("Space") << QByteArray("space");
    // A presenter remote's "next", which the window takes after 次 has passed it on.
    QTest::addRow("Page Down") << QByteArray("Next");
}

void TestHeldKeysX11::heldKeyOnNextIsOneStep() {
    QFETCH(QByteArray, key);
    XSession x;
    QVERIFY(x.Connected());
    LessonProgram program;
    const QString failure = ShowOnScreen(program);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    WindowModel& form = program.form;
    auto* next = static_cast<QPushButton*>(program.window.WidgetFor(form.nextButton));

    // The ride runs inside the click of "１秒毎スタート"; the key is held while it waits
    // for "次", past the server's repeat delay, then let go; the rest of the ride is
    // clicked through.
    enum class Stage { Waiting, Holding, Released } stage = Stage::Waiting;
    QElapsedTimer held;
    QString timeAtHold;
    QString timeAtRelease;
    RideStepwise(program.window.WidgetFor(form.stepButton), next, [&](bool waiting) {
        switch (stage) {
            case Stage::Waiting:
                if (waiting) {
                    next->setFocus();
                    timeAtHold = form.timeDisplay.Caption();
                    x.HoldKey(key.constData());
                    held.start();
                    stage = Stage::Holding;
                }
                break;
            case Stage::Holding:
                if (held.elapsed() >= 1500) {
                    x.ReleaseKey(key.constData());
                    x.Sync();
                    stage = Stage::Released;
                    QTimer::singleShot(300, this,
                                       [&] { timeAtRelease = form.timeDisplay.Caption(); });
                }
                break;
            case Stage::Released:
                if (waiting && !timeAtRelease.isEmpty()) {
                    QTest::mouseClick(next, Qt::LeftButton);
                }
                break;
        }
    });  // returns when the ride ends
    // The ride first waits after its second frame; one press shows the third.
    QCOMPARE(timeAtHold, QStringLiteral(" 1 "));
    QCOMPARE(timeAtRelease, QStringLiteral(" 2 "));
    QCOMPARE(form.timeDisplay.Caption(), QStringLiteral(" 20 "));
}

QTEST_MAIN(TestHeldKeysX11)
#include "test_held_keys_x11.moc"
