// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "app_icon.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

QByteArray DrawAppIconSvg() {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const int units = static_cast<int>(kAppIconUnits);
    svg.setSize(QSize(units, units));
    svg.setViewBox(QRectF(0, 0, kAppIconUnits, kAppIconUnits));
    svg.setTitle(QStringLiteral("Proportion on the Escalator"));
    svg.setDescription(QStringLiteral("The rider on the escalator above the pink triangle"));
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintAppIcon(painter);
    painter.end();
    // The generator gives the size in millimetres; an icon's is in pixels, as its view box.
    static const QRegularExpression millimetres(
        QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    QString text = QString::fromUtf8(buffer.data());
    text.replace(millimetres, QStringLiteral("<svg width=\"%1\" height=\"%1\"").arg(units));
    return text.toUtf8();
}
