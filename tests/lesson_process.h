// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "x_session.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <cstdint>

// The program's own process on the X server, as a learner meets it: started afresh, its
// window found and painted, clicked on its controls where the design puts them, and read
// back from the screen. Ended with this object if still running. The connection to the X
// server is the test's, held for all its functions: an X server without -noreset resets
// when its last client leaves, and refuses connections while it does.
class LessonProcess {
  public:
    explicit LessonProcess(XSession& x);
    ~LessonProcess();
    LessonProcess(const LessonProcess&) = delete;
    LessonProcess& operator=(const LessonProcess&) = delete;

    // Starts the program and waits until its window shows the start button ready to be
    // pressed. Empty when it does, otherwise what went wrong.
    QString Start();

    QProcess& Program() { return program_; }
    XSession& X() { return x_; }
    XSession::Window Window() const { return window_; }

    void Click(QPoint p) { x_.Click(window_, p.x(), p.y()); }
    // At the middle of a control as designed.
    void ClickControl(const char* name, std::int16_t index = -1);

    QImage Shot() { return x_.Grab(window_); }
    QColor PixelAt(QPoint p) { return QColor::fromRgb(x_.PixelAt(window_, p.x(), p.y())); }

    // Whether a designed button shows its caption in black, as it is drawn enabled; a
    // disabled one is etched in grey.
    bool ShowsEnabled(const char* button);
    // Whether "次" shows its yellow face: only during a stepwise ride.
    bool NextShown();
    // Whether the figure is shown whole with its top-left pixel at `corner`.
    bool FigureWholeAt(QPoint corner);

  private:
    XSession& x_;
    QProcess program_;
    XSession::Window window_ = 0;
    QImage figure_;
};
