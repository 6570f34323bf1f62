// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

// A single-line, centred number box. The learner can type or paste at most four
// characters, counted as characters (code points), never half of one; what the program
// writes is shown whole.
class NumberBox final : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int kTypedLimit = 4;

    NumberBox(const QColor& background, QWidget* parent);

    // Shows a text written by the program, without cutting it to the typed limit.
    void ShowProgramText(const QString& text);

  private:
    friend class TypedLimit;
    // What may be typed now: four characters, or as many as the program last wrote.
    qsizetype limit_ = kTypedLimit;
    bool programWriting_ = false;
};
