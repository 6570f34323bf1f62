// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_fonts.h"

#include "window_description.h"

#include <QStringList>

#include <cmath>

const char* const kDesignFace = "ＭＳ Ｐゴシック";

void InstallJapaneseFace() {
    QFont::insertSubstitutions(QString::fromUtf8(kDesignFace),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
}

QFont LessonFont(const FontDesign& design) {
    QFont font(QString::fromUtf8(kDesignFace));
    // 9, 12, 14.25 and 20.25 pt at 96 dpi are 12, 16, 19 and 27 pixels.
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    // Digits, Latin and Japanese need no shaping, which would cost a number box more than
    // the rest of its frame each time a ride writes it; the glyphs and places are the same.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}
