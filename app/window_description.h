#pragma once

#include "control.h"

#include <QColor>

#include <cstdint>
#include <vector>

// The lesson window as designed: every control with its design values, in the order of
// the description (front to back). The control model takes its initial state from here
// and the window its look; nothing of it is repeated elsewhere.

struct FontDesign {
    float points = 0;  // 0: the control shows no text
    bool bold = false;
};

enum class LabelStyle { None, Transparent, OpaqueFace, OpaqueBordered };

struct ControlDesign {
    const char* name;
    ControlKind kind;
    std::int16_t index;  // place in a control array, -1 for a single control
    float left, top, width, height;
    float x1, y1, x2, y2;  // lines only
    const char* caption;   // Caption, or Text for a text box
    std::int16_t tab;      // place in the keyboard order, -1 for none
    std::int64_t colour;   // as stored, &H00BBGGRR&; -1 when none is set
    FontDesign font;
    LabelStyle label;  // labels only
    bool autoSize;     // labels that size themselves to their text
    bool alignRight;   // labels only
};

namespace window_description {

// The window itself: its caption, client size and designed place on the screen.
const ControlDesign& Form();

// The twenty controls, in description order (front to back).
const std::vector<ControlDesign>& Controls();

// The design of a named control (index for the Check array).
const ControlDesign& Find(const char* name, std::int16_t index = -1);

// Graphical controls from back to front: painted over the picture, below every
// windowed control.
std::vector<const ControlDesign*> PaintOrder();

// Windowed controls (buttons, check boxes, text boxes) from back to front.
std::vector<const ControlDesign*> StackOrder();

// Controls that take the focus, in keyboard order.
std::vector<const ControlDesign*> TabOrder();

// The window's title, set by the load handler.
extern const char* const kTitle;

// A stored &H00BBGGRR& colour as RGB.
QColor StoredColour(std::int64_t bgr);

bool IsWindowed(ControlKind kind);

}  // namespace window_description
