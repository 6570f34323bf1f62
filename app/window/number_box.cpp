// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "number_box.h"

#include "cached_panel_style.h"

#include <QPalette>

#include <algorithm>

NumberBox::NumberBox(const QColor& background, QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setMaxLength(kTypedLimit);
    setTextMargins(0, 0, 0, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    // Owned by the box, so it lives as long as the box uses it.
    auto* style = new CachedPanelStyle;
    style->setParent(this);
    setStyle(style);
}

void NumberBox::ShowProgramText(const QString& text) {
    if (this->text() == text) {
        return;  // the learner's own typing, already shown
    }
    // Qt cuts a set text to the maximum length; the limit is only for typing.
    // Set only when it changes: the line edit takes its text through once more at each
    // setting, even of the same limit, and a ride writes both boxes every frame.
    const int limit = std::max<int>(kTypedLimit, static_cast<int>(text.size()));
    if (maxLength() != limit) {
        setMaxLength(limit);
    }
    setText(text);
}
