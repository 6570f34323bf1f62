// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "window_description.h"

#include <algorithm>

namespace window_description {

const char* const kTitle = "４.比例と反比例(Tevlar)";

namespace {

constexpr FontDesign kSmall{9, false};
constexpr FontDesign kMedium{12, true};
constexpr FontDesign kLarge{14.25f, true};
constexpr FontDesign kHuge{20.25f, true};

constexpr std::int64_t kYellow = 0x0000FFFF;
constexpr std::int64_t kLightCyan = 0x00FFFF80;
constexpr std::int64_t kLightOrange = 0x0080C0FF;
constexpr std::int64_t kPaleYellow = 0x00C0FFFF;
constexpr std::int64_t kPaleRed = 0x00C0C0FF;
constexpr std::int64_t kPaleGreen = 0x00C0FFC0;
constexpr std::int64_t kMagenta = 0x00FF00FF;
constexpr std::int64_t kGreen = 0x0000FF00;
constexpr std::int64_t kCyan = 0x00FFFF00;
constexpr std::int64_t kNone = -1;

// One control's design, named field by field; what is not named stays empty (no index,
// no tab place, no colour, no font).
class Design {
  public:
    Design(const char* name, ControlKind kind, const char* caption) : design_{} {
        design_.name = name;
        design_.kind = kind;
        design_.index = -1;
        design_.caption = caption;
        design_.tab = -1;
        design_.colour = kNone;
        design_.label = LabelStyle::None;
    }
    Design& Index(std::int16_t index) {
        design_.index = index;
        return *this;
    }
    Design& At(float left, float top, float width, float height) {
        design_.left = left;
        design_.top = top;
        design_.width = width;
        design_.height = height;
        return *this;
    }
    Design& From(float x1, float y1) {
        design_.x1 = x1;
        design_.y1 = y1;
        return *this;
    }
    Design& To(float x2, float y2) {
        design_.x2 = x2;
        design_.y2 = y2;
        return *this;
    }
    Design& Tab(std::int16_t tab) {
        design_.tab = tab;
        return *this;
    }
    Design& Colour(std::int64_t colour) {
        design_.colour = colour;
        return *this;
    }
    Design& Font(FontDesign font) {
        design_.font = font;
        return *this;
    }
    Design& Style(LabelStyle style) {
        design_.label = style;
        return *this;
    }
    Design& AutoSize() {
        design_.autoSize = true;
        return *this;
    }
    Design& AlignRight() {
        design_.alignRight = true;
        return *this;
    }
    operator ControlDesign() const { return design_; }

  private:
    ControlDesign design_;
};

Design Button(const char* name, const char* caption) {
    return Design(name, ControlKind::Button, caption);
}

Design CheckBox(const char* name, const char* caption) {
    return Design(name, ControlKind::CheckBox, caption);
}

Design TextBox(const char* name, const char* text) {
    return Design(name, ControlKind::TextBox, text);
}

Design Label(const char* name, const char* caption) {
    return Design(name, ControlKind::Label, caption);
}

Design Line(const char* name) {
    return Design(name, ControlKind::Line, "");
}

Design Image(const char* name) {
    return Design(name, ControlKind::Image, "");
}

// One of the six quantity boxes, a control array of one colour and face.
Design QuantityBox(std::int16_t index, const char* caption) {
    return CheckBox(kQuantityBoxesName, caption).Index(index).Colour(kPaleYellow).Font(kSmall);
}

std::vector<ControlDesign> WindowedControls() {
    return {
        Button(kNextButtonName, "次").At(1800, 1560, 855, 615).Tab(15).Colour(kYellow).Font(kLarge),
        Button(kStepButtonName, "１秒毎スタート")
            .At(240, 840, 2415, 615)
            .Tab(14)
            .Colour(kYellow)
            .Font(kLarge),
        CheckBox(kNumbersSwitchName, "On/Off")
            .At(3120, 4560, 975, 255)
            .Tab(10)
            .Colour(kPaleYellow)
            .Font(kSmall),
        TextBox(kRemainingBoxName, "数２")
            .At(4080, 4920, 855, 375)
            .Tab(9)
            .Colour(kPaleGreen)
            .Font(kLarge),
        TextBox(kRiddenBoxName, "数１")
            .At(3120, 4920, 855, 375)
            .Tab(8)
            .Colour(kPaleRed)
            .Font(kLarge),
        QuantityBox(5, "-L").At(1440, 5040, 480, 375).Tab(7),
        QuantityBox(4, "L").At(1440, 4560, 495, 375).Tab(6),
        QuantityBox(3, "-H").At(840, 5040, 615, 375).Tab(5),
        QuantityBox(2, "H").At(840, 4560, 615, 375).Tab(4),
        QuantityBox(1, "-W").At(240, 5040, 615, 375).Tab(3),
        QuantityBox(0, "W").At(240, 4560, 615, 375).Tab(2),
        Button(kEndButtonName, "終了")
            .At(240, 1560, 855, 615)
            .Tab(1)
            .Colour(kLightCyan)
            .Font(kMedium),
        Button(kStartButtonName, "スタート")
            .At(240, 120, 2415, 615)
            .Tab(0)
            .Colour(kLightOrange)
            .Font(kLarge),
    };
}

// What is drawn on the window itself, behind every windowed control.
std::vector<ControlDesign> DrawnControls() {
    return {
        Label(kSecondsLabelName, "秒")
            .At(6240, 840, 255, 240)
            .Tab(13)
            .Font(kMedium)
            .Style(LabelStyle::OpaqueFace)
            .AutoSize(),
        Label(kTimeDisplayName, "")
            .At(5040, 600, 1095, 495)
            .Tab(12)
            .Colour(kLightCyan)
            .Font(kHuge)
            .Style(LabelStyle::OpaqueBordered)
            .AlignRight(),
        Label(kTimeHeadingName, "時 間")
            .At(4800, 240, 705, 285)
            .Tab(11)
            .Font(kLarge)
            .Style(LabelStyle::Transparent)
            .AutoSize(),
        Line(kReferenceLineName).From(2040, 5280).To(2880, 5280).Colour(kCyan),
        Line(kRemainingLineName).From(2040, 5040).To(2880, 5040).Colour(kGreen),
        Line(kRiddenLineName).From(2040, 4800).To(2880, 4800).Colour(kMagenta),
        Image(kFigureName).At(4680, 2650, 570, 960),
    };
}

// Front to back, as the window was designed.
std::vector<ControlDesign> MakeControls() {
    std::vector<ControlDesign> controls = WindowedControls();
    const std::vector<ControlDesign> drawn = DrawnControls();
    controls.insert(controls.end(), drawn.begin(), drawn.end());
    return controls;
}

}  // namespace

const ControlDesign& Form() {
    // Client area 12765 x 5460 twips, its top-left corner designed at 180, 465 on the screen.
    static const ControlDesign form =
        Design("Form1", ControlKind::Form, "Form1").At(180, 465, 12765, 5460).Font(kSmall);
    return form;
}

const std::vector<ControlDesign>& Controls() {
    static const std::vector<ControlDesign> controls = MakeControls();
    return controls;
}

bool IsWindowed(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::CheckBox ||
           kind == ControlKind::TextBox;
}

namespace {

// The description lists each layer front to back; painting goes back to front.
std::vector<const ControlDesign*> BackToFront(bool windowed) {
    std::vector<const ControlDesign*> order;
    const auto& controls = Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (IsWindowed(it->kind) == windowed) {
            order.push_back(&*it);
        }
    }
    return order;
}

}  // namespace

std::vector<const ControlDesign*> PaintOrder() {
    return BackToFront(false);
}

std::vector<const ControlDesign*> StackOrder() {
    return BackToFront(true);
}

std::vector<const ControlDesign*> TabOrder() {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& d : Controls()) {
        if (d.tab >= 0 && IsWindowed(d.kind)) {
            order.push_back(&d);
        }
    }
    std::sort(order.begin(), order.end(),
              [](const ControlDesign* a, const ControlDesign* b) { return a->tab < b->tab; });
    return order;
}

Rgb StoredColour(std::int64_t bgr) {
    const auto channel = [bgr](int shift) {
        return static_cast<std::uint8_t>((bgr >> shift) & 0xFF);
    };
    return Rgb{channel(0), channel(8), channel(16)};
}

QString ObjectName(const ControlDesign& design) {
    const QString name = QString::fromUtf8(design.name);
    return design.index >= 0
               ? name + QLatin1Char('(') + QString::number(design.index) + QLatin1Char(')')
               : name;
}

}  // namespace window_description
