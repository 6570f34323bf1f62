// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "painted_text.h"

#include "control.h"
#include "lesson_window.h"
#include "window_description.h"

#include <QAccessible>

#include <algorithm>
#include <vector>

PaintedText::PaintedText(const Control& label, LessonWindow& window)
    : QObject(&window), label_(label), window_(window) {
    setObjectName(label.Name());
}

void ExposePaintedTexts(LessonWindow& window, const std::deque<Control>& controls) {
    std::vector<const Control*> labels;
    for (const Control& control : controls) {
        if (control.Kind() == ControlKind::Label) {
            labels.push_back(&control);
        }
    }
    // Read in the order the designer gave them a place in the keyboard order.
    std::stable_sort(labels.begin(), labels.end(), [](const Control* a, const Control* b) {
        return a->Design().tab < b->Design().tab;
    });
    for (const Control* label : labels) {
        new PaintedText(*label, window);
    }
}

void AnnouncePaintedText(LessonWindow& window, const Control& label) {
    // The time display changes every frame of a ride: no search when nobody listens.
    if (!QAccessible::isActive()) {
        return;
    }
    for (PaintedText* text : window.findChildren<PaintedText*>(Qt::FindDirectChildrenOnly)) {
        if (&text->Label() == &label) {
            QAccessibleEvent changed(text, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}
