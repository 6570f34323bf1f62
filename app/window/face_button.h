// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose whole face is filled with its background colour, with a raised
// edge that sinks while it is held down.
class FaceButton final : public QPushButton {
    Q_OBJECT
  public:
    FaceButton(const QColor& face, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor face_;
};
