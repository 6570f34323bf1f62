// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "presenter_key.h"

#include "lesson_window.h"
#include "window_model.h"

#include <QAbstractButton>
#include <QKeyEvent>

PresenterKey::PresenterKey(LessonWindow& window, WindowModel& form) : window_(window), form_(form) {
    window_.installEventFilter(this);
}

bool PresenterKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Page Down (Num Lock off) as well.
    if (key->key() != Qt::Key_PageDown || (key->modifiers() & ~Qt::KeypadModifier) != 0) {
        return false;
    }
    const auto usable = [](const Control& c) { return c.Visible() && c.Enabled(); };
    Control* button = nullptr;
    if (usable(form_.nextButton)) {
        button = &form_.nextButton;
    } else if (!form_.nextButton.Visible() && usable(form_.stepButton)) {
        button = &form_.stepButton;
    }
    if (button != nullptr) {
        // As a click: the button's own handler, and a one-second ride pumps from within it.
        static_cast<QAbstractButton*>(window_.WidgetFor(*button))->click();
    }
    return true;
}
