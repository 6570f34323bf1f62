// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "face_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

FaceButton::FaceButton(const QColor& face, QWidget* parent) : QPushButton(parent), face_(face) {
    setAutoDefault(true);  // Enter presses the focused button, as Space does
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);

    const bool sunken = isDown() || isChecked();
    const QColor light = sunken ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor shade = sunken ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor dark = sunken ? QColor(160, 160, 160) : QColor(0, 0, 0);
    // One-pixel strips filled, not stroked: on a finer screen a stroked line would straddle
    // the edge and leave a sliver of face outside it.
    const int w = r.width();
    const int h = r.height();
    p.fillRect(QRect(0, 0, w - 1, 1), light);
    p.fillRect(QRect(0, 0, 1, h - 1), light);
    p.fillRect(QRect(0, h - 1, w, 1), dark);
    p.fillRect(QRect(w - 1, 0, 1, h), dark);
    p.fillRect(QRect(1, h - 2, w - 2, 1), shade);
    p.fillRect(QRect(w - 2, 1, 1, h - 2), shade);

    QRect textArea = r.adjusted(2, 2, -2, -2);
    if (sunken) {
        textArea.translate(1, 1);
    }
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        p.drawText(textArea, Qt::AlignCenter, text());
    } else {
        // Greyed, with the etched look of a disabled face.
        p.setPen(QColor(255, 255, 255));
        p.drawText(textArea.translated(1, 1), Qt::AlignCenter, text());
        p.setPen(QColor(128, 128, 128));
        p.drawText(textArea, Qt::AlignCenter, text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(4, 4, -4, -4);
        focus.backgroundColor = face_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
