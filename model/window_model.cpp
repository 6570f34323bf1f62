// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "window_model.h"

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

WindowModel::WindowModel()
    : window_(window_description::Form()),
      controls_(MakeControls()),
      nextButton(Named(window_description::kNextButtonName)),
      stepButton(Named(window_description::kStepButtonName)),
      numbersSwitch(Named(window_description::kNumbersSwitchName)),
      remainingBox(Named(window_description::kRemainingBoxName)),
      riddenBox(Named(window_description::kRiddenBoxName)),
      endButton(Named(window_description::kEndButtonName)),
      startButton(Named(window_description::kStartButtonName)),
      secondsLabel(Named(window_description::kSecondsLabelName)),
      timeDisplay(Named(window_description::kTimeDisplayName)),
      timeHeading(Named(window_description::kTimeHeadingName)),
      referenceLine(Named(window_description::kReferenceLineName)),
      remainingLine(Named(window_description::kRemainingLineName)),
      riddenLine(Named(window_description::kRiddenLineName)),
      figure(Named(window_description::kFigureName)) {
    for (Control& control : controls_) {
        if (control.Name() == QLatin1String(window_description::kQuantityBoxesName) &&
            control.Index() >= 0) {
            quantityBoxes_.at(static_cast<std::size_t>(control.Index())) = &control;
            control.SetClickHandler([this](std::int16_t index) { QuantityBoxClick(*this, index); });
        }
    }
}

Control& WindowModel::Named(const char* name) {
    for (Control& control : controls_) {
        if (std::strcmp(control.Design().name, name) == 0) {
            return control;
        }
    }
    throw std::logic_error(std::string("no control named ") + name);
}

void WindowModel::SetObserver(ControlObserver* observer) {
    window_.SetObserver(observer);
    for (Control& control : controls_) {
        control.SetObserver(observer);
    }
}

void WindowModel::Load() {
    window_.SetCaption(QString::fromUtf8(window_description::kTitle));
    nextButton.SetVisible(false);
}
