// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "filled_check_box.h"

#include <QPainter>
#include <QPalette>

FilledCheckBox::FilledCheckBox(const QString& caption, const QColor& background, QWidget* parent)
    : QCheckBox(caption, parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::Button, background);  // the role a button fills with
    setPalette(colours);
}

void FilledCheckBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(QPalette::Window));
    }
    QCheckBox::paintEvent(event);
}
