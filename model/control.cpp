// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "control.h"

#include "window_description.h"

Control::Control(const ControlDesign& design)
    : design_(design),
      name_(QString::fromUtf8(design.name)),
      kind_(design.kind),
      index_(design.index),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      x1_(design.x1),
      y1_(design.y1),
      x2_(design.x2),
      y2_(design.y2) {
    (kind_ == ControlKind::TextBox ? text_ : caption_) = QString::fromUtf8(design.caption);
}

void Control::SetValue(std::int16_t v) {
    if (value_ == v) {
        return;
    }
    Store(value_, v, Property::Value);
    if (click_) {
        click_(index_);
    }
}
