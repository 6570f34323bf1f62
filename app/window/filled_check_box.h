// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>

// A check box on its background colour, filled as it paints itself rather than by Qt's
// automatic fill: a widget that Qt fills is opaque to Qt, and Qt leaves it out when it
// repaints the window over pixels it believes kept. Into and out of full screen a Wayland
// window loses or regains its frame, Qt's Wayland backing store then takes a buffer of
// the new size without the old pixels, and such a box stayed black.
class FilledCheckBox final : public QCheckBox {
    Q_OBJECT
  public:
    FilledCheckBox(const QString& caption, const QColor& background, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
