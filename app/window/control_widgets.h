// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"

#include <map>
#include <memory>

class FocusKeeper;
class QWidget;
class WindowModel;

// The windowed controls of the lesson window (its buttons, check boxes and number boxes)
// as widgets on it: made with their design's colours, fonts, places and keyboard order,
// and kept showing what the model holds.
class ControlWidgets {
  public:
    // Makes the widgets on `window`, back to front, each as its control now stands.
    ControlWidgets(QWidget& window, WindowModel& form);
    ~ControlWidgets();

    // The widget that shows a windowed control (nullptr for a graphical one).
    QWidget* WidgetFor(const Control& control) const;

    // Shows a property of a windowed control as it has just been written.
    void ReflectProperty(const Control& control, Property property);

  private:
    std::map<const Control*, QWidget*> widgets_;  // children of the window, which owns them
    std::unique_ptr<FocusKeeper> focus_;
};
