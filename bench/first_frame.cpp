// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

FirstFrameWatch::FirstFrameWatch(QWidget& window, std::function<void()> done)
    : QObject(&window), done_(std::move(done)) {
    window.installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        watched->removeEventFilter(this);
        // Queued, so it runs after the paint and the flush that follows it.
        QMetaObject::invokeMethod(this, done_, Qt::QueuedConnection);
    }
    return false;
}

std::int64_t RealtimeMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 +
           static_cast<std::int64_t>(now.tv_nsec) / 1000;
}

std::int64_t PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss);
}

std::int64_t ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stoll(line.substr(6));
        }
    }
    return -1;
}

void ReportStartup(QWidget& window) {
    new FirstFrameWatch(window, [] {
        std::printf("first_frame_us=%lld\n", static_cast<long long>(RealtimeMicroseconds()));
        std::fflush(stdout);
        // A moment later, for what the first frame left to be done afterwards.
        QTimer::singleShot(300, [] {
            std::printf("peak_rss_kb=%lld\n", static_cast<long long>(PeakResidentKilobytes()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}
