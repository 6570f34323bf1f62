// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// What a teacher asks of a program: what it is, its version and release date, that it is
// free (MIT), where its pictures come from, with the licence's text below (and, small, the
// Qt it runs on, for a school's IT). Opened from the help, above it; Esc or its button
// closes it.
class AboutWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent);

    QLabel& Facts() const { return *facts_; }
    QPlainTextEdit& Licence() const { return *licence_; }

  private:
    QLabel* facts_;
    QPlainTextEdit* licence_;
};

// The program's version and its release date (yyyy-MM-dd), as the build was given them.
QString ProgramVersion();
QString ReleaseDate();
// The licence's text as the program carries it (LICENSE).
QString LicenceText();
