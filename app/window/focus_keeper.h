// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

class QWidget;

// Where the keyboard focus goes when a ride disables or hides the button that has it.
// Qt would pass it on to the next control in keyboard order, which from a start button
// is "終了": one press of Space or Enter meant for the ride would then end the lesson.
// Instead the window itself holds the focus until the button comes back, and "次"
// takes it whenever it waits to be pressed.
class FocusKeeper {
  public:
    FocusKeeper(QWidget& window, QWidget& next);

    // Call before a control is disabled or hidden.
    void BeforeLeaving(QWidget& widget);

    // Call after a control is enabled or shown.
    void AfterReturning(QWidget& widget);

  private:
    bool Parked() const;

    QWidget& window_;
    QWidget& next_;
    QPointer<QWidget> resume_;  // the button that lost the focus to the window
};
