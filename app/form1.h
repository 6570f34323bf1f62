#pragma once

#include "control.h"

#include <array>
#include <cstdint>
#include <deque>

// The lesson window's control model: the window itself and its twenty controls, named
// as in the window description, plus the window's own flag NextPressed.
class Form1 {
  public:
    Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Control& Window() { return window_; }  // its Caption is the title
    Control& Check(std::int16_t index) { return *check_.at(static_cast<std::size_t>(index)); }

    // Every control, in description order (front to back), the window excluded.
    const std::deque<Control>& Controls() const { return controls_; }
    std::deque<Control>& Controls() { return controls_; }

    // The observer is told of every property change of the window and its controls.
    void SetObserver(ControlObserver* observer);

    // Load handler: runs once, before the window is first shown.
    void Form_Load();

  private:
    Control window_;
    std::deque<Control> controls_;
    std::array<Control*, 6> check_{};

    Control& Named(const char* name);

  public:
    Control& Cmd次;
    Control& Cmd順次;
    Control& Check1;
    Control& Text2;
    Control& Text1;
    Control& Cmd終了;
    Control& Cmdスタート;
    Control& Label1;
    Control& Label3;
    Control& Label2;
    Control& Line3;
    Control& Line2;
    Control& Line1;
    Control& hito;

    // Set by the press of "次", cleared by the stepwise ride.
    std::int16_t NextPressed = 0;
};
