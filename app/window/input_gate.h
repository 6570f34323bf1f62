// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "x11_input_marks.h"

#include <QObject>

#include <map>

class QWidget;

// Qt picks the target of a press when it dispatches it, not when it was made. While a
// ride draws, nothing is dispatched, so a press made on a disabled or hidden control
// would reach it once the ride enabled it again: one press of "次" would carry over into
// the next step, and a press of a start button made during the last frame would reset
// the scene the moment the ride finished. The gate throws away every press (mouse or
// key) that was made before its control last became usable, whenever it is dispatched;
// a press made after that counts, however soon.
//
// Presses from the window system are told apart by the X server's marks; presses posted
// within the program by a marker posted behind them. A press sent straight to a control
// is dispatched when it is made and so needs neither.
class InputGate final : public QObject {
    Q_OBJECT
  public:
    InputGate();

    void Guard(QWidget& control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

  private:
    void BecameUsable(QWidget& control);
    bool Stale(QObject* control, QEvent* event);

    X11InputMarks x11_;
    std::map<const QObject*, int> postedMarks_;  // guarded controls, marks on their way
};
