// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "held_keys.h"
#include "input_gate.h"
#include "lesson_menu.h"
#include "lesson_window.h"
#include "lesson_zoom.h"
#include "presenter_key.h"
#include "qt_event_pump.h"
#include "ride_record.h"
#include "teacher_keys.h"
#include "tick_counter.h"
#include "window_model.h"

#include <functional>

// The program as it starts: the model with its design values, the real pump and
// counter, and the window with its handlers wired, after the load handler has run.
// Needs a QApplication.
struct LessonProgram {
    LessonProgram();

    WindowModel form;
    QtEventPump pump;
    MonotonicTickCounter counter;
    RideRecord record;  // what the rides computed, second by second, for the table (Ctrl+G)
    LessonWindow window;
    InputGate gate;     // no press reaches a control that was unusable when it was made
    HeldKeys heldKeys;  // a held Enter or Space is one press of a button
    LessonZoom zoom;
    TeacherKeys teacherKeys;     // help and About, the lesson's picture copied or saved
    LessonMenu menu;             // the right-click menu of those keys and the zoom's
    PresenterKey presenterKey;   // Page Down presses 次 or １秒毎スタート
    std::function<void()> keep;  // what the program keeps for its next start; empty: nothing
};

// Application-wide set-up, once before the first window: style, Japanese face, Qt's own
// translation for the user's language and the windows' icon.
void PrepareApplication();
