// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QRegion>

#include <cstdint>

class QWidget;

// Collects what the widgets of one window paint, in the window's coordinates, so a
// benchmark can show that a frame repaints only what it changed.
class PaintMeter final : public QObject {
  public:
    explicit PaintMeter(QWidget& window);
    ~PaintMeter() override;

    void Reset();
    const QRegion& Painted() const { return painted_; }
    std::int32_t Events() const { return events_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    QRegion painted_;
    std::int32_t events_ = 0;
};

// Pixels a region covers (its rectangles never overlap).
std::int64_t Area(const QRegion& region);
