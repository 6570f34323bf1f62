#include "window_description.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace window_description {

const char* const kTitle = "４.比例と反比例(Tevlar)";

namespace {

constexpr FontDesign kNoFont{};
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

using K = ControlKind;
using L = LabelStyle;

ControlDesign Box(const char* name, K kind, std::int16_t index, float left, float top, float width,
                  float height, const char* caption, std::int16_t tab, std::int64_t colour,
                  FontDesign font) {
    return ControlDesign{name, kind, index,   left, top,    width, height,  0,     0,
                         0,    0,    caption, tab,  colour, font,  L::None, false, false};
}

ControlDesign Label(const char* name, float left, float top, float width, float height,
                    const char* caption, std::int16_t tab, std::int64_t colour, FontDesign font,
                    LabelStyle style, bool autoSize, bool alignRight) {
    return ControlDesign{name, K::Label, -1,  left,   top,  width, height,   0,         0, 0,
                         0,    caption,  tab, colour, font, style, autoSize, alignRight};
}

ControlDesign Line(const char* name, float x1, float y1, float x2, float y2, std::int64_t colour) {
    return ControlDesign{name, K::Line, -1, 0,  0,      0,       0,       x1,    y1,
                         x2,   y2,      "", -1, colour, kNoFont, L::None, false, false};
}

std::vector<ControlDesign> MakeControls() {
    return {
        Box(kNextButtonName, K::Button, -1, 1800, 1560, 855, 615, "次", 15, kYellow, kLarge),
        Box(kStepButtonName, K::Button, -1, 240, 840, 2415, 615, "１秒毎スタート", 14, kYellow,
            kLarge),
        Box(kNumbersSwitchName, K::CheckBox, -1, 3120, 4560, 975, 255, "On/Off", 10, kPaleYellow,
            kSmall),
        Box(kRemainingBoxName, K::TextBox, -1, 4080, 4920, 855, 375, "数２", 9, kPaleGreen, kLarge),
        Box(kRiddenBoxName, K::TextBox, -1, 3120, 4920, 855, 375, "数１", 8, kPaleRed, kLarge),
        Box(kQuantityBoxesName, K::CheckBox, 5, 1440, 5040, 480, 375, "-L", 7, kPaleYellow, kSmall),
        Box(kQuantityBoxesName, K::CheckBox, 4, 1440, 4560, 495, 375, "L", 6, kPaleYellow, kSmall),
        Box(kQuantityBoxesName, K::CheckBox, 3, 840, 5040, 615, 375, "-H", 5, kPaleYellow, kSmall),
        Box(kQuantityBoxesName, K::CheckBox, 2, 840, 4560, 615, 375, "H", 4, kPaleYellow, kSmall),
        Box(kQuantityBoxesName, K::CheckBox, 1, 240, 5040, 615, 375, "-W", 3, kPaleYellow, kSmall),
        Box(kQuantityBoxesName, K::CheckBox, 0, 240, 4560, 615, 375, "W", 2, kPaleYellow, kSmall),
        Box(kEndButtonName, K::Button, -1, 240, 1560, 855, 615, "終了", 1, kLightCyan, kMedium),
        Box(kStartButtonName, K::Button, -1, 240, 120, 2415, 615, "スタート", 0, kLightOrange,
            kLarge),
        Label(kSecondsLabelName, 6240, 840, 255, 240, "秒", 13, kNone, kMedium, L::OpaqueFace, true,
              false),
        Label(kTimeDisplayName, 5040, 600, 1095, 495, "", 12, kLightCyan, kHuge, L::OpaqueBordered,
              false, true),
        Label(kTimeHeadingName, 4800, 240, 705, 285, "時 間", 11, kNone, kLarge, L::Transparent,
              true, false),
        Line(kReferenceLineName, 2040, 5280, 2880, 5280, kCyan),
        Line(kRemainingLineName, 2040, 5040, 2880, 5040, kGreen),
        Line(kRiddenLineName, 2040, 4800, 2880, 4800, kMagenta),
        Box(kFigureName, K::Image, -1, 4680, 2650, 570, 960, "", -1, kNone, kNoFont),
    };
}

}  // namespace

const ControlDesign& Form() {
    // Client area 12765 x 5460 twips, its top-left corner designed at 180, 465 on the screen.
    static const ControlDesign form =
        Box("Form1", K::Form, -1, 180, 465, 12765, 5460, "Form1", -1, kNone, kSmall);
    return form;
}

const std::vector<ControlDesign>& Controls() {
    static const std::vector<ControlDesign> controls = MakeControls();
    return controls;
}

const ControlDesign& Find(const char* name, std::int16_t index) {
    for (const ControlDesign& d : Controls()) {
        if (std::strcmp(d.name, name) == 0 && d.index == index) {
            return d;
        }
    }
    throw std::logic_error(std::string("no control named ") + name);
}

bool IsWindowed(ControlKind kind) {
    return kind == K::Button || kind == K::CheckBox || kind == K::TextBox;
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
