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
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(shade);
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));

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
