// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFileDialog>

// The dialog that asks where the lesson's picture goes: a PNG, starting at `suggested`.
// Qt's own dialog reads a typed name with a double quote in it as a list of names in
// quotes, and `a b'"$(id).png` typed with its folder would be saved as `$(id).png` in
// the folder shown. Such a name is refused here with a message, and the dialog stays open
// for another: a picture is saved under the name typed, or not at all.
class PictureSaveDialog final : public QFileDialog {
    Q_OBJECT
  public:
    PictureSaveDialog(QWidget& parent, const QString& suggested);

    void accept() override;
};
