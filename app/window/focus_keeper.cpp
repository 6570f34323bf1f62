// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "focus_keeper.h"

#include <QWidget>

FocusKeeper::FocusKeeper(QWidget& window, QWidget& next) : window_(window), next_(next) {}

bool FocusKeeper::Parked() const {
    return window_.focusWidget() == &window_;
}

void FocusKeeper::BeforeLeaving(QWidget& widget) {
    if (window_.focusWidget() != &widget) {
        return;
    }
    if (&widget != &next_) {
        resume_ = &widget;
    }
    window_.setFocus(Qt::OtherFocusReason);
}

void FocusKeeper::AfterReturning(QWidget& widget) {
    if (!Parked() || !widget.isEnabled() || !widget.isVisibleTo(&window_)) {
        return;
    }
    if (&widget == &next_ || &widget == resume_) {
        widget.setFocus(Qt::OtherFocusReason);
        if (&widget == resume_) {
            resume_.clear();
        }
    }
}
