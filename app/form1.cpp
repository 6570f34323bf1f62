#include "form1.h"

#include "quantity_selector.h"
#include "window_description.h"

#include <cstring>
#include <stdexcept>

namespace {

std::deque<Control> MakeControls() {
    std::deque<Control> controls;
    for (const ControlDesign& design : window_description::Controls()) {
        controls.emplace_back(design);
    }
    return controls;
}

}  // namespace

Form1::Form1()
    : window_(window_description::Form()),
      controls_(MakeControls()),
      Cmd次(Named("Cmd次")),
      Cmd順次(Named("Cmd順次")),
      Check1(Named("Check1")),
      Text2(Named("Text2")),
      Text1(Named("Text1")),
      Cmd終了(Named("Cmd終了")),
      Cmdスタート(Named("Cmdスタート")),
      Label1(Named("Label1")),
      Label3(Named("Label3")),
      Label2(Named("Label2")),
      Line3(Named("Line3")),
      Line2(Named("Line2")),
      Line1(Named("Line1")),
      hito(Named("hito")) {
    for (Control& control : controls_) {
        if (control.Name() == QLatin1String("Check") && control.Index() >= 0) {
            check_.at(static_cast<std::size_t>(control.Index())) = &control;
            control.SetClickHandler([this](std::int16_t index) { Check_Click(*this, index); });
        }
    }
}

Control& Form1::Named(const char* name) {
    for (Control& control : controls_) {
        if (std::strcmp(control.Design().name, name) == 0) {
            return control;
        }
    }
    throw std::logic_error(std::string("no control named ") + name);
}

void Form1::SetObserver(ControlObserver* observer) {
    window_.SetObserver(observer);
    for (Control& control : controls_) {
        control.SetObserver(observer);
    }
}

void Form1::Form_Load() {
    window_.SetCaption(QString::fromUtf8(window_description::kTitle));
    Cmd次.SetVisible(false);
}
