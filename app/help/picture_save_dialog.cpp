// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "picture_save_dialog.h"

#include <QLineEdit>
#include <QMessageBox>

PictureSaveDialog::PictureSaveDialog(QWidget& parent, const QString& suggested)
    : QFileDialog(&parent, QStringLiteral("画像を保存 / Save the picture"), suggested,
                  QStringLiteral("PNG (*.png)")) {
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("png"));
    selectFile(suggested);
}

void PictureSaveDialog::accept() {
    // The name as typed, in Qt's own dialog; the desktop's dialog gives whole names.
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr || !name->isVisible() || !name->text().contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    auto* message = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("保存できません / Not saved"),
        QStringLiteral("ファイル名に「\"」は使えません。別の名前を付けてください。\n"
                       "A file name with a double quote (\") cannot be saved here: please "
                       "choose another name."),
        QMessageBox::Ok, this);
    message->setObjectName(QStringLiteral("quote in the name"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}
