// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts the lesson program as main.cpp does, waits for its first frame, ticks the check
// boxes named on the command line (W -W H -H L -L numbers) and presses "スタート" once.
// Prints the ride's wall time and the CPU time the whole process used meanwhile.
// --zoom-mid-ride first: the zoom steps up once 2.5 s into the ride, from within the
// ride's pump as Ctrl+plus does, so the ride's pace across a zoom change is measured.
// --zoom-to Z: the zoom goes to Z (as the keys take it) once the first frame is shown, and
// the ride starts when it has settled there: a ride after a zoom change, on the image path
// the start chose. --transfer connection|shared: that image path whatever the start;
// without it, the path of a start at this ratio on a screen that shows no more (the
// program itself chooses by its screen: image_transfer.h).
// --x-server PID: also prints the CPU time the X server (that process) used meanwhile.
// --table: the table and graph (Ctrl+G) open beside the lesson, for the frames' CPU with it
// against without; also prints the CPU time of what the ride made the table window do
// (its updates and paints), which a loaded machine's spread between two rides hides.
// --formulas: with its formulas shown too.
// --record-repaints FILE: writes what each of the ride's repaints painted, in the
// window's logical pixels, one repaint a line ("x,y,w,h" rectangles with spaces between),
// for the fair floor (fair_floor_probe.cpp) to replay. The recording costs the ride its
// figures: a ride recorded is not one measured.
#include "first_frame.h"
#include "image_transfer.h"
#include "lesson_program.h"
#include "process_clock.h"
#include "start_ratio.h"
#include "table_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

// User and system time of the whole process, to tell the kernel's share from ours.
std::int64_t SystemMicroseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_stime.tv_sec) * 1000000 +
           static_cast<std::int64_t>(usage.ru_stime.tv_usec);
}

// Counts the window's own paint events, one a frame, watching nothing else so that the
// count costs the ride nothing measurable.
struct WindowPaints final : QObject {
    explicit WindowPaints(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~WindowPaints() override { window_.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    QWidget& window_;
    int count = 0;
};

// What each repaint of the window painted, the window's own region and its widgets' in
// one: Qt paints the window and the widgets on it in one pass when the window's update
// request comes, so a repaint is every paint event from one update request to the next.
struct RepaintRecord final : QObject {
    explicit RepaintRecord(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~RepaintRecord() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && watched == &window_) {
            open_ = false;
        } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == &window_) {
                if (!open_) {
                    repaints.emplace_back();
                    open_ = true;
                }
                repaints.back() += static_cast<QPaintEvent*>(event)->region().translated(
                    widget->mapTo(&window_, QPoint(0, 0)));
            }
        }
        return false;
    }
    bool Write(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        for (const QRegion& repaint : repaints) {
            QByteArray line;
            for (const QRect& r : repaint) {
                line += QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ',' +
                        QByteArray::number(r.width()) + ',' + QByteArray::number(r.height()) + ' ';
            }
            line.chop(1);
            file.write(line + '\n');
        }
        return file.error() == QFileDevice::NoError;
    }
    QWidget& window_;
    std::vector<QRegion> repaints;
    bool open_ = false;
};

// The application, timing every event delivered to a widget of one window (outermost
// deliveries only: a window's update request paints its widgets inside it).
class TimedApplication final : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        const bool timed = watched_ != nullptr && depth_ == 0 && receiver->isWidgetType() &&
                           static_cast<QWidget*>(receiver)->window() == watched_;
        if (!timed) {
            return QApplication::notify(receiver, event);
        }
        ++depth_;
        const std::int64_t before = ThreadCpuMicroseconds();
        const bool done = QApplication::notify(receiver, event);
        spentUs += ThreadCpuMicroseconds() - before;
        --depth_;
        return done;
    }
    void Watch(QWidget* window) { watched_ = window; }
    QWidget* Watched() const { return watched_; }
    std::int64_t spentUs = 0;

  private:
    static std::int64_t ThreadCpuMicroseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    }
    QWidget* watched_ = nullptr;
    int depth_ = 0;
};

bool TickBoxes(LessonProgram& program, const QStringList& names) {
    const QStringList quantities = {"W", "-W", "H", "-H", "L", "-L"};
    for (const QString& name : names) {
        const auto index = static_cast<std::int16_t>(quantities.indexOf(name));
        Control* box = name == QLatin1String("numbers") ? &program.form.numbersSwitch
                       : index >= 0                     ? &program.form.QuantityBox(index)
                                                        : nullptr;
        if (box == nullptr) {
            std::fprintf(stderr, "ride_probe: unknown box %s\n", qPrintable(name));
            return false;
        }
        static_cast<QCheckBox*>(program.window.WidgetFor(*box))->click();
    }
    return true;
}

// User and system CPU time of another process, from /proc; -1 if unknown.
std::int64_t OtherProcessCpuMicroseconds(long long pid) {
    if (pid <= 0) {
        return -1;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoll(field);
        } else if (i == 15) {
            stime = std::stoll(field);
        }
    }
    return (utime + stime) * 1000000 / sysconf(_SC_CLK_TCK);
}

long long g_xServer = 0;

void Ride(LessonProgram& program, const QStringList& boxes, bool zoomMidRide,
          const QString& recordTo) {
    if (!TickBoxes(program, boxes)) {
        QCoreApplication::exit(2);
        return;
    }
    QCoreApplication::processEvents();
    auto* start = static_cast<QPushButton*>(program.window.WidgetFor(program.form.startButton));
    WindowPaints paints(program.window);
    std::unique_ptr<RepaintRecord> record;
    if (!recordTo.isEmpty()) {
        record = std::make_unique<RepaintRecord>(program.window);
    }
    if (zoomMidRide) {
        QTimer::singleShot(2500, &program.window, [&program] { program.zoom.ZoomIn(); });
    }
    const std::int64_t wall0 = SteadyMicroseconds();
    const std::int64_t cpu0 = ProcessCpuMicroseconds();
    const std::int64_t system0 = SystemMicroseconds();
    const std::int64_t server0 = OtherProcessCpuMicroseconds(g_xServer);
    auto* app = static_cast<TimedApplication*>(QCoreApplication::instance());
    if (QWidget* table = app->Watched()) {
        // Shown and painted once before the ride, as when the teacher opened it at rest.
        QElapsedTimer waited;
        waited.start();
        while ((table->windowHandle() == nullptr || !table->windowHandle()->isExposed()) &&
               waited.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        table->repaint();
        QCoreApplication::processEvents();
    }
    app->spentUs = 0;
    start->click();  // returns when the ride is over
    const std::int64_t tableUs = app->spentUs;
    const std::int64_t server1 = OtherProcessCpuMicroseconds(g_xServer);
    const std::int64_t system1 = SystemMicroseconds();
    const std::int64_t cpu1 = ProcessCpuMicroseconds();
    const std::int64_t wall1 = SteadyMicroseconds();
    const bool finished = program.form.timeDisplay.Caption() == QStringLiteral(" 20 ");
    std::printf("ride_wall_us=%lld\nride_cpu_us=%lld\nride_system_us=%lld\n",
                static_cast<long long>(wall1 - wall0), static_cast<long long>(cpu1 - cpu0),
                static_cast<long long>(system1 - system0));
    if (server0 >= 0 && server1 >= 0) {
        std::printf("xserver_cpu_us=%lld\nzoom=%g\n", static_cast<long long>(server1 - server0),
                    program.zoom.ShownZoom());
    }
    std::printf("window_paints=%d\nfinished=%d\n", paints.count, finished ? 1 : 0);
    std::printf("table_cpu_us=%lld\n", static_cast<long long>(tableUs));
    std::printf("peak_rss_kb=%lld\n", static_cast<long long>(PeakResidentKilobytes()));
    bool written = true;
    if (record) {
        written = record->Write(recordTo);
        std::printf("repaints_recorded=%zu\n", record->repaints.size());
    }
    std::fflush(stdout);
    if (!written) {
        std::fprintf(stderr, "ride_probe: cannot write %s\n", qPrintable(recordTo));
    }
    QCoreApplication::exit(finished && written ? 0 : 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList options;
    for (int i = 1; i < argc; ++i) {
        options << QString::fromLocal8Bit(argv[i]);
    }
    const auto option = [&options](const char* name) {
        const auto at = options.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < options.size() ? options.at(at + 1) : QString();
    };
    const QString transfer = option("--transfer");
    if (transfer == QLatin1String("connection")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    } else if (transfer != QLatin1String("shared")) {
        ChooseImageTransfer(StartRatio(1.0));  // as at a start where the screen shows no more
    }
    g_xServer = option("--x-server").toLongLong();
    const double zoomTo = option("--zoom-to").toDouble();
    TimedApplication app(argc, argv);
    PrepareApplication();
    LessonProgram program;
    QStringList boxes = QCoreApplication::arguments().mid(1);
    for (const char* name : {"--transfer", "--x-server", "--zoom-to"}) {
        const auto at = boxes.indexOf(QLatin1String(name));
        if (at >= 0) {
            boxes.remove(at, std::min<qsizetype>(2, boxes.size() - at));
        }
    }
    const bool zoomMidRide = boxes.removeAll(QStringLiteral("--zoom-mid-ride")) > 0;
    const bool table = boxes.removeAll(QStringLiteral("--table")) > 0;
    const bool formulas = boxes.removeAll(QStringLiteral("--formulas")) > 0;
    QString recordTo;
    const auto record = boxes.indexOf(QStringLiteral("--record-repaints"));
    if (record >= 0 && record + 1 < boxes.size()) {
        recordTo = boxes.at(record + 1);
        boxes.remove(record, 2);
    }
    new FirstFrameWatch(
        program.window, [&program, &app, boxes, zoomMidRide, recordTo, zoomTo, table, formulas] {
            if (table) {
                program.teacherKeys.ShowTable();
                program.teacherKeys.Table()->FormulaSwitch().setChecked(formulas);
                app.Watch(program.teacherKeys.Table());
                program.window.activateWindow();
            }
            if (zoomTo > 0) {
                program.zoom.ZoomTo(zoomTo);
            }
            // Let the window settle (at the new zoom, drawn) before the learner's first press.
            QTimer::singleShot(zoomTo > 0 ? 1000 : 200, [&program, boxes, zoomMidRide, recordTo] {
                Ride(program, boxes, zoomMidRide, recordTo);
            });
        });
    program.window.show();
    return QApplication::exec();
}
