// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class LessonWindow;
class WindowModel;

// Page Down, which a presenter remote's "next" sends: it presses "次" while it is shown,
// and "１秒毎スタート" when that can be pressed and "次" is hidden, so that a teacher walks
// the one-second ride, its reset and the next ride from the remote. Any other key, and
// Page Down where neither can be pressed, does nothing here.
//
// It is the lesson window's key, after the focused control had it (none of them takes
// it): in the help it scrolls the help. A held key is one press (HeldKeys), and a press
// made while "次" was greyed out reaches neither (the input gate keeps it from "次", which
// has the focus through the ride).
class PresenterKey final : public QObject {
    Q_OBJECT
  public:
    PresenterKey(LessonWindow& window, WindowModel& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    LessonWindow& window_;
    WindowModel& form_;
};
