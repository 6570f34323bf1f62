// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"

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

// Each control's object name, as the window was designed: how a reader of the design
// table, an accessibility tool or a test finds the control.
inline constexpr char kNextButtonName[] = "Cmd次";
inline constexpr char kStepButtonName[] = "Cmd順次";
inline constexpr char kNumbersSwitchName[] = "Check1";
inline constexpr char kRemainingBoxName[] = "Text2";
inline constexpr char kRiddenBoxName[] = "Text1";
inline constexpr char kQuantityBoxesName[] = "Check";  // a control array, index 0 to 5
inline constexpr char kEndButtonName[] = "Cmd終了";
inline constexpr char kStartButtonName[] = "Cmdスタート";
inline constexpr char kSecondsLabelName[] = "Label1";
inline constexpr char kTimeDisplayName[] = "Label3";
inline constexpr char kTimeHeadingName[] = "Label2";
inline constexpr char kReferenceLineName[] = "Line3";
inline constexpr char kRemainingLineName[] = "Line2";
inline constexpr char kRiddenLineName[] = "Line1";
inline constexpr char kFigureName[] = "hito";

// The window itself: its caption, client size and designed place on the screen.
const ControlDesign& Form();

// The twenty controls, in description order (front to back).
const std::vector<ControlDesign>& Controls();

// Graphical controls from back to front: painted over the picture, below every
// windowed control.
std::vector<const ControlDesign*> PaintOrder();

// Windowed controls (buttons, check boxes, text boxes) from back to front.
std::vector<const ControlDesign*> StackOrder();

// Controls that take the focus, in keyboard order.
std::vector<const ControlDesign*> TabOrder();

// The window's title, set by the load handler.
extern const char* const kTitle;

// A colour as red, green and blue bytes.
struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb& o) const {
        return red == o.red && green == o.green && blue == o.blue;
    }
};

// A stored &H00BBGGRR& colour as RGB.
Rgb StoredColour(std::int64_t bgr);

// The object name of a designed control; an element of a control array is named with
// its index, "Check(1)", apart from the single control "Check1".
QString ObjectName(const ControlDesign& design);

bool IsWindowed(ControlKind kind);

}  // namespace window_description
