// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The fair floor under a ride's CPU figure: a minimal window showing the lesson's background
// picture repaints, frame by frame, the very rectangles the lesson repainted in a ride of
// the same selection at the same scale (recorded by `ride_probe --record-repaints FILE`),
// paced by the same pump, counter and Pause(10) as the ride, handing its pictures to the
// window system as the lesson program does at that scale (image_transfer.h) and copying
// the background at the device resolution as the lesson window does (device_picture.h).
// What any window repainting those pixels at that pace costs; the rest of a ride's CPU is
// the lesson's own drawing. Prints the same lines as ride_probe.
//   fair_floor_probe FILE
#include "device_picture.h"
#include "first_frame.h"
#include "image_transfer.h"
#include "lesson_program.h"
#include "paced_wait.h"
#include "pictures_at.h"
#include "process_clock.h"
#include "qt_event_pump.h"
#include "start_ratio.h"
#include "tick_counter.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The lesson's background and nothing else, copied as the lesson window copies it: from
// the picture drawn for the window's pixel ratio, at the device resolution.
class BackgroundWindow final : public QWidget {
  public:
    BackgroundWindow() {
        setWindowTitle(QStringLiteral("スタート"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(DevicePicture(BackgroundAt(1.0)).Size());
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (devicePixelRatioF() != ratio_) {
            ratio_ = devicePixelRatioF();
            background_ = DevicePicture(BackgroundAt(ratio_));
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        background_.Paint(painter, QPointF(0, 0), event->region());
    }

  private:
    DevicePicture background_;
    double ratio_ = 0;
};

// A recording of ride_probe --record-repaints: one repaint a line, "x,y,w,h" rectangles.
bool ReadRepaints(const QString& path, std::vector<QRegion>& repaints) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    while (!file.atEnd()) {
        QRegion repaint;
        const QByteArray line = file.readLine().trimmed();
        for (const QByteArray& rect : line.split(' ')) {
            const QList<QByteArray> numbers = rect.split(',');
            if (numbers.size() == 4) {
                repaint += QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(),
                                 numbers[3].toInt());
            }
        }
        repaints.push_back(repaint);
    }
    return !repaints.empty();
}

void Ride(QWidget& window, const std::vector<QRegion>& repaints) {
    QtEventPump pump;
    MonotonicTickCounter counter;
    // As many frames as the lesson's ride (a frame or two may have repainted nothing).
    const std::size_t frames = std::max<std::size_t>(578, repaints.size());
    const std::int64_t wall0 = SteadyMicroseconds();
    const std::int64_t cpu0 = ProcessCpuMicroseconds();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (frame < repaints.size()) {
            window.update(repaints[frame]);
        }
        Pause(pump, counter, 10);
    }
    const std::int64_t cpu1 = ProcessCpuMicroseconds();
    const std::int64_t wall1 = SteadyMicroseconds();
    std::printf("ride_wall_us=%lld\nride_cpu_us=%lld\n", static_cast<long long>(wall1 - wall0),
                static_cast<long long>(cpu1 - cpu0));
    std::printf("repaints_replayed=%zu\n", repaints.size());
    std::fflush(stdout);
    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char* argv[]) {
    ChooseImageTransfer(StartRatio(1.0));  // as ride_probe starts
    QApplication app(argc, argv);
    PrepareApplication();
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<QRegion> repaints;
    if (arguments.size() != 2 || !ReadRepaints(arguments.at(1), repaints)) {
        std::fprintf(stderr,
                     "fair_floor_probe: give a recording of ride_probe --record-repaints\n");
        return 2;
    }
    BackgroundWindow window;
    new FirstFrameWatch(window, [&window, &repaints] {
        QTimer::singleShot(200, [&window, &repaints] { Ride(window, repaints); });
    });
    window.show();
    const int status = QApplication::exec();
    FinishPictures();
    return status;
}
