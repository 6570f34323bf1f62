// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "lesson_program.h"

#include <QObject>

#include <memory>

// The fixture of the in-process X tests: the application set up on the real X server once,
// and each test function given a new program whose window is shown, active and on the
// screen as it paints itself, whatever the one before did. A test class adds to a step by
// declaring it again and calling this one's first.
class ShownProgramX11 : public QObject {
    Q_OBJECT
  protected slots:
    virtual void initTestCase();
    virtual void init();
    virtual void cleanup();

  protected:
    std::unique_ptr<LessonProgram> program_;
};
