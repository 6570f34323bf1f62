// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

// Calls `done` once, when the window's first frame has been painted and handed to the
// window system: at the next turn of the event loop after its first paint event, since
// Qt paints a window and flushes it to the screen in one go.
class FirstFrameWatch final : public QObject {
  public:
    FirstFrameWatch(QWidget& window, std::function<void()> done);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> done_;
    bool seen_ = false;
};

// For the start-up probes: at the window's first frame prints "first_frame_us=" with the
// real-time clock in microseconds (the launcher took the same clock just before it
// started the process), a little later "peak_rss_kb=", then ends the event loop.
void ReportStartup(QWidget& window);

// The real-time clock in microseconds, the clock bash's EPOCHREALTIME reads.
std::int64_t RealtimeMicroseconds();

// The process's peak resident memory so far, in kilobytes.
std::int64_t PeakResidentKilobytes();

// The process's resident memory now, in kilobytes (from /proc; -1 where it cannot be read).
std::int64_t ResidentKilobytes();
