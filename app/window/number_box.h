// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// A single-line, centred number box. The learner can type or paste at most four
// characters; what the program writes is shown whole.
class NumberBox final : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int kTypedLimit = 4;

    NumberBox(const QColor& background, QWidget* parent);

    // Shows a text written by the program, without cutting it to the typed limit.
    void ShowProgramText(const QString& text);
};
