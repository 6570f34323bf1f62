// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <map>

// A key held down repeats its press, 25 times a second on X11; the learner pressed once.
// Every button clicks at a press of Enter (they are auto-default) and at a release of
// Space, so a repeated Enter or Space is kept from every button of the program; Page Down
// presses one too (PresenterKey), and a repeated one is kept from every widget.
//
// Qt marks a repeated key event (isAutoRepeat), but on X11 only when the repeated press
// has already arrived as it reads the release before it; when the program is busy that
// look-ahead misses, and the pair passes for a release and a new press. The X server gives
// both the same time, which no finger can, after the key has been down a while: such a
// press is taken for a repeat as well.
class HeldKeys final : public QObject {
    Q_OBJECT
  public:
    HeldKeys();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The window system's time of a key's last release, and of its last press that was
    // no repeat, by native key code.
    struct Times {
        quint64 released = 0;
        quint64 pressed = 0;
    };
    std::map<quint32, Times> times_;
    static constexpr quint64 kShortestRepeatDelayMs = 100;
};
