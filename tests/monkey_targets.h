// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

class Control;
struct LessonProgram;

// Where the monkey's pointer goes: a spot of a control as the window shows it now, in the
// window's pixels, picked by the numbers a and b. No spot but End() lies on "終了", so
// the lesson runs until the monkey means to end it.
class MonkeyTargets {
  public:
    explicit MonkeyTargets(LessonProgram& program) : program_(program) {}

    QPoint InWidget(const Control& c, std::uint32_t a, std::uint32_t b) const;
    QPoint InCheckBox(const Control& c, std::uint32_t a, std::uint32_t b) const;
    QPoint OnLine(const Control& line, std::uint32_t a) const;
    QPoint InPainted(const Control& c, std::uint32_t a, std::uint32_t b) const;
    QPoint InPicture(std::uint32_t a, std::uint32_t b) const;
    QPoint End() const;

  private:
    QPoint AwayFromEnd(QPoint p) const;

    LessonProgram& program_;
};

// A spot inside r, off its outermost pixels.
QPoint InRect(const QRect& r, std::uint32_t a, std::uint32_t b);
