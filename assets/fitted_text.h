// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRect>
#include <QString>

// The outline of a text whose ink fills the given pixel box (both edges inclusive).
QPainterPath FittedText(const QString& text, const QFont& font, const QRect& inkBox);
