// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"

#include <array>
#include <cstdint>
#include <deque>

// The lesson window's control model: the window itself and its twenty controls, each
// named for what it is (the window description keeps the designer's object names),
// plus the window's own flag NextPressed.
class WindowModel {
  public:
    WindowModel();
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    Control& Window() { return window_; }  // its Caption is the title
    // The six quantity boxes W, -W, H, -H, L, -L by their index, 0 to 5.
    Control& QuantityBox(std::int16_t index) {
        return *quantityBoxes_.at(static_cast<std::size_t>(index));
    }
    const Control& QuantityBox(std::int16_t index) const {
        return *quantityBoxes_.at(static_cast<std::size_t>(index));
    }

    // Every control, in description order (front to back), the window excluded.
    const std::deque<Control>& Controls() const { return controls_; }
    std::deque<Control>& Controls() { return controls_; }

    // The observer is told of every property change of the window and its controls.
    void SetObserver(ControlObserver* observer);

    // Load handler: runs once, before the window is first shown.
    void Load();

  private:
    Control window_;
    std::deque<Control> controls_;
    std::array<Control*, 6> quantityBoxes_{};

    Control& Named(const char* name);

  public:
    Control& nextButton;     // "次": moves the stepwise ride on one second
    Control& stepButton;     // "１秒毎スタート": the stepwise ride
    Control& numbersSwitch;  // "On/Off": the number boxes show their numbers
    Control& remainingBox;   // the number of the distance still to ride
    Control& riddenBox;      // the number of the distance ridden
    Control& endButton;      // "終了"
    Control& startButton;    // "スタート": the continuous ride
    Control& secondsLabel;   // "秒"
    Control& timeDisplay;    // the seconds of lesson time
    Control& timeHeading;    // "時 間"
    Control& referenceLine;  // the edge of the triangle a quantity is measured from
    Control& remainingLine;  // the distance still to ride
    Control& riddenLine;     // the distance ridden
    Control& figure;         // the figure on the escalator

    // Set by the press of "次", cleared by the stepwise ride.
    std::int16_t NextPressed = 0;
};
