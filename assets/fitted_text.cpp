// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "fitted_text.h"

#include <QTransform>

QPainterPath FittedText(const QString& text, const QFont& font, const QRect& inkBox) {
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    const QRectF ink = path.boundingRect();
    // The box edges are whole pixels; the ink spans from the left edge of the first pixel to
    // the right edge of the last one.
    const QRectF target(inkBox.left(), inkBox.top(), inkBox.width(), inkBox.height());
    QTransform fit;
    fit.translate(target.left(), target.top());
    fit.scale(target.width() / ink.width(), target.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    return fit.map(path);
}
