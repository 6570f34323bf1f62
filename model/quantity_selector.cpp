// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "quantity_selector.h"

#include "window_model.h"

#include <initializer_list>

namespace {

void Clear(WindowModel& form, std::initializer_list<std::int16_t> boxes) {
    for (std::int16_t box : boxes) {
        form.QuantityBox(box).SetValue(0);
    }
}

}  // namespace

void QuantityBoxClick(WindowModel& form, std::int16_t index) {
    // Three separate tests on the index, each clearing the other two pairs in this order;
    // the toggled box's own value is never looked at.
    if (index == 0 || index == 1) {
        Clear(form, {2, 3, 4, 5});
    }
    if (index == 2 || index == 3) {
        Clear(form, {0, 1, 4, 5});
    }
    if (index == 4 || index == 5) {
        Clear(form, {2, 3, 0, 1});
    }
}
