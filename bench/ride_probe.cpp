// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts the lesson program as main.cpp does, waits for its first frame, ticks the check
// boxes named on the command line (W -W H -H L -L numbers) and presses "スタート" once.
// Prints the ride's wall time and the CPU time the whole process used meanwhile.
// --zoom-mid-ride first: the zoom steps up once 2.5 s into the ride, from within the
// ride's pump as Ctrl+plus does, so the ride's pace across a zoom change is measured.
// --record-repaints FILE: writes what each of the ride's repaints painted, in the
// window's logical pixels, one repaint a line ("x,y,w,h" rectangles with spaces between),
// for the fair floor (fair_floor_probe.cpp) to replay. The recording costs the ride its
// figures: a ride recorded is not one measured.
#include "first_frame.h"
#include "image_transfer.h"
#include "lesson_program.h"
#include "process_clock.h"
#include "start_ratio.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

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
    start->click();  // returns when the ride is over
    const std::int64_t system1 = SystemMicroseconds();
    const std::int64_t cpu1 = ProcessCpuMicroseconds();
    const std::int64_t wall1 = SteadyMicroseconds();
    const bool finished = program.form.timeDisplay.Caption() == QStringLiteral(" 20 ");
    std::printf("ride_wall_us=%lld\nride_cpu_us=%lld\nride_system_us=%lld\n",
                static_cast<long long>(wall1 - wall0), static_cast<long long>(cpu1 - cpu0),
                static_cast<long long>(system1 - system0));
    std::printf("window_paints=%d\nfinished=%d\n", paints.count, finished ? 1 : 0);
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
    ChooseImageTransfer(StartRatio(1.0));  // as the program itself starts at zoom 1
    QApplication app(argc, argv);
    PrepareApplication();
    LessonProgram program;
    QStringList boxes = QCoreApplication::arguments().mid(1);
    const bool zoomMidRide = boxes.removeAll(QStringLiteral("--zoom-mid-ride")) > 0;
    QString recordTo;
    const auto record = boxes.indexOf(QStringLiteral("--record-repaints"));
    if (record >= 0 && record + 1 < boxes.size()) {
        recordTo = boxes.at(record + 1);
        boxes.remove(record, 2);
    }
    new FirstFrameWatch(program.window, [&program, boxes, zoomMidRide, recordTo] {
        // Let the window settle before the learner's first press.
        QTimer::singleShot(200, [&program, boxes, zoomMidRide, recordTo] {
            Ride(program, boxes, zoomMidRide, recordTo);
        });
    });
    program.window.show();
    return QApplication::exec();
}
