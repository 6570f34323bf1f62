// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "atspi_client.h"
#include "design_points.h"
#include "wait_until.h"

#include <QDBusMessage>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <sys/prctl.h>

#include <csignal>

#include <memory>

// The program as a screen reader meets it: started on a session with an accessibility bus,
// its window read over that bus (AT-SPI), every control by name and the painted texts at
// their places, and the time display heard changing through a ride. Each test function
// starts its own program on the one bus.
class TestAtspiX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void everyControlIsReadByName();
    void paintedTextsLieWhereTheyArePainted();
    void aRideIsHeardInTheTimeDisplay();
    void placesAfterAZoom();
    void actionsRunTheLesson();
    void ridesAreAnnounced();
    void helpWindowsAreNamedWindows();

  private:
    AtspiObject Child(const QString& name);
    // A window of the program by the start of its name, and a descendant of `object` by name.
    AtspiObject ProgramWindow(const QString& nameStart);
    AtspiObject Descendant(const AtspiObject& object, const QString& name, int depth = 6);
    bool FindWindow();
    std::unique_ptr<PrivateSessionBus> session_;
    std::unique_ptr<AtspiClient> client_;
    std::unique_ptr<QProcess> program_;
    AtspiObject window_;
};

namespace {

const QString kTitle = QStringLiteral("４.比例と反比例(Tevlar)");

// The names a screen reader reads as the program tells it they changed, per object path;
// only those of the program that `from` names on the bus.
class NameChanges final : public QObject {
    Q_OBJECT
  public:
    AtspiClient* client = nullptr;
    QString from;
    QMap<QString, QStringList> names;

  public slots:
    void Changed(const QDBusMessage& signal) {
        if (client != nullptr && signal.service() == from && !signal.arguments().isEmpty() &&
            signal.arguments().first().toString() == QLatin1String("accessible-name")) {
            // The change names only the object; the new name is read from it.
            names[signal.path()] << client->Name(
                {signal.service(), QDBusObjectPath(signal.path())});
        }
    }
};

NameChanges* Heard() {
    static NameChanges heard;
    return &heard;
}

// What the program announces, in order: the message of each announcement.
class Announcements final : public QObject {
    Q_OBJECT
  public:
    QString from;
    QStringList messages;

  public slots:
    void Announced(const QDBusMessage& signal) {
        if (signal.service() != from) {
            return;
        }
        // The message comes as the event's data, or in its detail where that is empty.
        QString message;
        const QVariantList arguments = signal.arguments();
        if (arguments.size() > 3) {
            message = arguments.at(3).value<QDBusVariant>().variant().toString();
        }
        if (message.isEmpty() && !arguments.isEmpty()) {
            message = arguments.first().toString();
        }
        messages << message;
    }
};

Announcements* Announced() {
    static Announcements announced;
    return &announced;
}

// AT-SPI's numbers of the states read here.
constexpr int kChecked = 4;
// Enabled and showing are read only where Qt announces (6.8 on).
[[maybe_unused]] constexpr int kEnabled = 8;
constexpr int kFocused = 12;
[[maybe_unused]] constexpr int kShowing = 25;

// Gives the lesson window the X input focus, as a window manager does for the window
// clicked on, then runs xdotool's further commands `then` on it.
bool FocusLesson(const QStringList& then) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("search"), QStringLiteral("--sync"),
                              QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("比例"), QStringLiteral("windowfocus"),
                              QStringLiteral("--sync")} +
                      then);
    return xdotool.waitForFinished(20000) && xdotool.exitCode() == 0;
}

}  // namespace

void TestAtspiX11::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test needs an X server (DISPLAY)");
    session_ = std::make_unique<PrivateSessionBus>();
    QVERIFY2(session_->Started(), "dbus-daemon did not start (install dbus)");
    client_ = std::make_unique<AtspiClient>(session_->Address());
    QVERIFY2(client_->Connected(), "no accessibility bus (install at-spi2-core)");
    // Before the program starts, so it sends these from its first change on.
    QVERIFY(client_->ListenFor(QStringLiteral("object:property-change:accessible-name")));
    Heard()->client = client_.get();
    QVERIFY(client_->Bus().connect(
        QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
        QStringLiteral("PropertyChange"), Heard(), SLOT(Changed(QDBusMessage))));
    QVERIFY(client_->ListenFor(QStringLiteral("object:announcement")));
    QVERIFY(client_->Bus().connect(
        QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
        QStringLiteral("Announcement"), Announced(), SLOT(Announced(QDBusMessage))));
}

void TestAtspiX11::init() {
    Heard()->from.clear();
    Heard()->names.clear();
    Announced()->from.clear();
    Announced()->messages.clear();
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session_->Address());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session_->RuntimeDir());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt serves the bus when a screen reader is on; here nobody switches one on.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    program_->setProcessEnvironment(environment);
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });  // ends with us
    program_->start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program_->waitForStarted(5000));

    QVERIFY2(WaitUntil([this] { return FindWindow(); }, 10000),
             "the lesson window never appeared on the accessibility bus");
    QCOMPARE(client_->RoleName(window_), QStringLiteral("frame"));
    Heard()->from = window_.service;
    Announced()->from = window_.service;
}

bool TestAtspiX11::FindWindow() {
    for (const AtspiObject& app : client_->Applications()) {
        for (const AtspiObject& window : client_->Children(app)) {
            // Only this function's program is running: the one window of that title.
            if (client_->Name(window) == kTitle) {
                window_ = window;
                return true;
            }
        }
    }
    return false;
}

void TestAtspiX11::cleanup() {
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished(5000);
    }
    program_.reset();
    window_ = AtspiObject{};
}

void TestAtspiX11::cleanupTestCase() {
    Heard()->client = nullptr;
    client_.reset();
    session_.reset();
}

AtspiObject TestAtspiX11::Child(const QString& name) {
    for (const AtspiObject& child : client_->Children(window_)) {
        if (client_->Name(child) == name) {
            return child;
        }
    }
    return AtspiObject{};
}

void TestAtspiX11::everyControlIsReadByName() {
    QStringList read;
    for (const AtspiObject& child : client_->Children(window_)) {
        read << client_->RoleName(child) + QStringLiteral(": ") + client_->Name(child);
    }
    read.sort();
    QStringList expected{
        "check box: -H",
        "check box: -L",
        "check box: -W",
        "check box: H",
        "check box: L",
        "check box: On/Off",
        "check box: W",
        "text: 数１",
        "text: 数２",
        "label: ",
        "label: 時 間",
        "label: 秒",
        "push button: スタート",
        "push button: 次",
        "push button: 終了",
        "push button: １秒毎スタート",
    };
    expected.sort();
    QCOMPARE(read, expected);
}

void TestAtspiX11::paintedTextsLieWhereTheyArePainted() {
    const QPoint client = client_->Extents(window_).topLeft();
    const auto place = [&](const QString& name) {
        return client_->Extents(Child(name)).translated(-client);
    };
    QCOMPARE(place(QStringLiteral("時 間")).topLeft(), QPoint(320, 16));
    QCOMPARE(place(QStringLiteral("秒")).topLeft(), QPoint(416, 56));
    QCOMPARE(place(QString()), QRect(336, 40, 73, 33));  // the time display, empty at rest
    QCOMPARE(place(QStringLiteral("スタート")), QRect(16, 8, 161, 41));
}

void TestAtspiX11::aRideIsHeardInTheTimeDisplay() {
    const AtspiObject time = Child(QString());
    QVERIFY(!time.service.isEmpty());
    const AtspiObject start = Child(QStringLiteral("スタート"));

    const QPoint press = DesignCentre(window_description::kStartButtonName);
    QProcess xdotool;
    xdotool.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--name"), QStringLiteral("比例"), QStringLiteral("mousemove"),
         QStringLiteral("--window"), QStringLiteral("%1"), QString::number(press.x()),
         QString::number(press.y()), QStringLiteral("click"), QStringLiteral("1")});
    QVERIFY2(xdotool.waitForFinished(20000) && xdotool.exitCode() == 0,
             "xdotool could not click the start button (install xdotool)");

    QTRY_COMPARE_WITH_TIMEOUT(client_->Name(time), QStringLiteral(" 20 "), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(client_->Name(start), QStringLiteral("もう１度"), 5000);
    // The last changes may still be on their way to this process.
    const auto lastHeard = [](const AtspiObject& object) {
        const QStringList names = Heard()->names.value(object.path.path());
        return names.isEmpty() ? QStringLiteral("(nothing)") : names.last();
    };
    QTRY_COMPARE_WITH_TIMEOUT(lastHeard(time), QStringLiteral(" 20 "), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(lastHeard(start), QStringLiteral("もう１度"), 5000);
    const QStringList heard = Heard()->names.value(time.path.path());
    QVERIFY2(heard.size() >= 20, qPrintable(QString("heard %1 times").arg(heard.size())));
    // Read while the ride goes on: the seconds count up.
    QVERIFY2(QSet<QString>(heard.begin(), heard.end()).size() >= 10, qPrintable(heard.join('|')));
}

// After a zoom the screen reader finds every control still, at its place in the window's
// pixels: Qt's AT-SPI bridge gives places in those at any scale (QT_SCALE_FACTOR too),
// so they are what they were at 1.
void TestAtspiX11::placesAfterAZoom() {
    const auto place = [&] {
        const QPoint client = client_->Extents(window_).topLeft();
        return client_->Extents(Child(QStringLiteral("終了"))).translated(-client);
    };
    const QRect atOne = place();
    QVERIFY(!atOne.isEmpty());
    QProcess xdotool;
    xdotool.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--name"), QStringLiteral("比例"), QStringLiteral("windowfocus"),
         QStringLiteral("--sync"), QStringLiteral("key"), QStringLiteral("ctrl+equal"),
         QStringLiteral("sleep"), QStringLiteral("0.5"), QStringLiteral("getwindowgeometry")});
    QVERIFY2(xdotool.waitForFinished(20000) && xdotool.exitCode() == 0,
             "xdotool could not press Ctrl+=");
    // Zoomed to 1.25 on the screen.
    const QString geometry = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
    QVERIFY2(geometry.contains(QStringLiteral("Geometry: 1064x455")), qPrintable(geometry));
    QCOMPARE(client_->Children(window_).size(), 16);
    QCOMPARE(place(), atOne);
}

AtspiObject TestAtspiX11::ProgramWindow(const QString& nameStart) {
    for (const AtspiObject& app : client_->Applications()) {
        if (app.service != window_.service) {
            continue;
        }
        for (const AtspiObject& window : client_->Children(app)) {
            if (client_->Name(window).startsWith(nameStart)) {
                return window;
            }
        }
    }
    return AtspiObject{};
}

AtspiObject TestAtspiX11::Descendant(const AtspiObject& object, const QString& name, int depth) {
    for (const AtspiObject& child : client_->Children(object)) {
        if (client_->Name(child) == name) {
            return child;
        }
        if (depth > 1) {
            const AtspiObject found = Descendant(child, name, depth - 1);
            if (!found.service.isEmpty()) {
                return found;
            }
        }
    }
    return AtspiObject{};
}

// Every action a screen reader offers does what a click or a key does: a Toggle (the only
// action Qt 6.4 offers for a check box) runs the quantity selector, a Press runs a ride,
// a SetFocus moves the focus.
void TestAtspiX11::actionsRunTheLesson() {
    const AtspiObject w = Child(QStringLiteral("W"));
    const AtspiObject h = Child(QStringLiteral("H"));
    const AtspiObject numbers = Child(QStringLiteral("On/Off"));
    const AtspiObject start = Child(QStringLiteral("スタート"));
    const AtspiObject time = Child(QString());
    const AtspiObject ridden = Child(QStringLiteral("数１"));
    const QString toggle = QStringLiteral("Toggle");
    QVERIFY2(client_->ActionNames(w).contains(toggle),
             qPrintable(client_->ActionNames(w).join(',')));

    // With W ticked, ticking H leaves no box ticked: the selector ran for both.
    QVERIFY(client_->DoAction(w, toggle));
    QTRY_VERIFY(client_->HasState(w, kChecked));
    QVERIFY(client_->DoAction(h, toggle));
    QTRY_VERIFY(!client_->HasState(w, kChecked));
    QVERIFY(!client_->HasState(h, kChecked));

    // W and the numbers ticked, the ride pressed: 数１ ends with the 800 cm ridden.
    QVERIFY(client_->DoAction(w, toggle));
    QVERIFY(client_->DoAction(numbers, toggle));
    QTRY_VERIFY(client_->HasState(w, kChecked) && client_->HasState(numbers, kChecked));
    QVERIFY(client_->DoAction(start, QStringLiteral("Press")));
    QTRY_COMPARE_WITH_TIMEOUT(client_->Name(start), QStringLiteral("もう１度"), 30000);
    QCOMPARE(client_->Name(time), QStringLiteral(" 20 "));
    QCOMPARE(client_->Text(ridden), QStringLiteral("800"));

    // The focus is the active window's: the lesson's, as a learner's desktop makes it.
    QVERIFY2(FocusLesson({}), "xdotool could not focus the lesson window");
    const AtspiObject minusH = Child(QStringLiteral("-H"));
    QVERIFY(client_->DoAction(minusH, QStringLiteral("SetFocus")));
    QTRY_VERIFY(client_->HasState(minusH, kFocused));
    QVERIFY(!client_->HasState(minusH, kChecked));
}

// The end of a ride and each step of the stepwise ride are announced with the time and
// the numbers shown, and nothing else is: not the frames in between.
void TestAtspiX11::ridesAreAnnounced() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt before 6.8 has no announcement event");
#else
    const AtspiObject start = Child(QStringLiteral("スタート"));
    const AtspiObject step = Child(QStringLiteral("１秒毎スタート"));
    const AtspiObject next = Child(QStringLiteral("次"));
    const QString press = QStringLiteral("Press");
    QVERIFY(client_->DoAction(start, press));
    QTRY_COMPARE_WITH_TIMEOUT(client_->Name(start), QStringLiteral("もう１度"), 30000);
    QTRY_COMPARE(Announced()->messages, QStringList{QStringLiteral("時間 20 秒")});
    QVERIFY(client_->DoAction(start, press));  // back at rest: nothing said
    QTRY_COMPARE(client_->Name(start), QStringLiteral("スタート"));
    QCOMPARE(Announced()->messages.size(), 1);

    Announced()->messages.clear();
    QVERIFY(client_->DoAction(Child(QStringLiteral("W")), QStringLiteral("Toggle")));
    QVERIFY(client_->DoAction(Child(QStringLiteral("On/Off")), QStringLiteral("Toggle")));
    QVERIFY(client_->DoAction(step, press));
    // "次" pressed at each step, until the ride is over. A press is Qt's animated click,
    // which a second press within its moment would only hold down longer: one a step.
    const AtspiObject time = Child(QString());
    const auto over = [&] { return client_->Name(step) == QStringLiteral("１秒毎　もう１度"); };
    for (int presses = 0; presses < 19; ++presses) {
        QVERIFY(WaitUntil(
            [&] { return client_->HasState(next, kShowing) && client_->HasState(next, kEnabled); },
            10000));
        const QString shown = client_->Name(time);
        QVERIFY(client_->DoAction(next, press));
        QVERIFY(WaitUntil([&] { return client_->Name(time) != shown; }, 10000));
    }
    QVERIFY(WaitUntil(over, 10000));
    QStringList steps;
    for (int s = 1; s <= 20; ++s) {
        steps << QStringLiteral("時間 %1 秒、数１ %2").arg(s).arg(s * 40);
    }
    QTRY_COMPARE(Announced()->messages, steps);
#endif
}

// The help (F1) and its About are windows to a screen reader, their text and licence named.
void TestAtspiX11::helpWindowsAreNamedWindows() {
    QVERIFY2(FocusLesson({QStringLiteral("key"), QStringLiteral("F1")}),
             "xdotool could not press F1");
    AtspiObject help;
    QVERIFY2(WaitUntil(
                 [&] {
                     help = ProgramWindow(QStringLiteral("ヘルプ / Help"));
                     return !help.service.isEmpty();
                 },
                 10000),
             "the help never appeared on the accessibility bus");
    QCOMPARE(client_->RoleName(help), QStringLiteral("frame"));
    QVERIFY(
        !Descendant(help, QStringLiteral("キーとボタン / Keys and controls")).service.isEmpty());

    const AtspiObject aboutButton =
        Descendant(help, QStringLiteral("このプログラムについて / About"));
    QVERIFY(client_->DoAction(aboutButton, QStringLiteral("Press")));
    AtspiObject about;
    QVERIFY2(WaitUntil(
                 [&] {
                     about = ProgramWindow(QStringLiteral("このプログラムについて / About"));
                     return !about.service.isEmpty();
                 },
                 10000),
             "the About never appeared on the accessibility bus");
    QCOMPARE(client_->RoleName(about), QStringLiteral("dialog"));
    QVERIFY(!Descendant(about, QStringLiteral("ライセンス / Licence")).service.isEmpty());
}

QTEST_MAIN(TestAtspiX11)
#include "test_atspi_x11.moc"
