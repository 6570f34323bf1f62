// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"
#include "window_description.h"
#include "window_model.h"

#include <stdexcept>
#include <string>
#include <vector>

// The model's controls in one of the orders the window description gives (painting,
// stacking, keyboard), for a view that goes through them in that order.
inline std::vector<Control*> ControlsInOrder(WindowModel& form,
                                             const std::vector<const ControlDesign*>& order) {
    std::vector<Control*> controls;
    for (const ControlDesign* design : order) {
        Control* found = nullptr;
        for (Control& control : form.Controls()) {
            if (&control.Design() == design) {
                found = &control;
                break;
            }
        }
        if (found == nullptr) {
            throw std::logic_error(std::string("no control for ") + design->name);
        }
        controls.push_back(found);
    }
    return controls;
}
