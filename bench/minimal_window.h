// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

// The smallest Qt window that shows what the lesson window's first frame needs at least:
// the same size, the same JPEG background and one push button with a Japanese caption
// in the same face and style. Start-up time and memory are measured against it.
class MinimalWindow final : public QWidget {
  public:
    MinimalWindow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage background_;
};

// Style and Japanese face as the lesson program sets them.
void PrepareMinimalApplication();
