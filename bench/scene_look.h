// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <vector>

struct LessonProgram;

// Every control of the lesson window as the model holds it, with the pixels it covers on
// the screen, so that two looks taken around a frame tell which regions it changed.
class SceneLook {
  public:
    static SceneLook Take(const LessonProgram& program);

    // Where every control whose state differs between the two went: the rectangle
    // bounding its old and its new place.
    static QRegion Changed(const SceneLook& before, const SceneLook& after);

  private:
    struct Entry {
        QRect area;
        float left, top, width, height, x1, y1, x2, y2;
        QString caption, text;
        std::int16_t value;
        bool enabled, visible;

        bool SameState(const Entry& other) const;
    };
    std::vector<Entry> entries_;
};
