// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <deque>

class Control;
class LessonWindow;

// Assistive technology sees buttons, check boxes and number boxes through their widgets.
// The time display and its two labels are painted by the window itself; each gets one of
// these stand-ins, a child of the window that paints nothing and is seen as a static text
// with the label's current caption and place.
class PaintedText final : public QObject {
    Q_OBJECT
  public:
    PaintedText(const Control& label, LessonWindow& window);

    const Control& Label() const { return label_; }
    LessonWindow& Window() const { return window_; }

  private:
    const Control& label_;
    LessonWindow& window_;
};

// Gives every label of the window a stand-in, in keyboard order; once, as the window is made.
void ExposePaintedTexts(LessonWindow& window, const std::deque<Control>& controls);

// Tells assistive technology, when it listens, that a label's caption has changed.
void AnnouncePaintedText(LessonWindow& window, const Control& label);
