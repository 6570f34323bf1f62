// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "minimal_window.h"

#include "lesson_fonts.h"
#include "pictures.h"
#include "window_description.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>

MinimalWindow::MinimalWindow() : background_(QString::fromLatin1(pictures::kBackgroundPicture)) {
    setFixedSize(851, 364);
    setWindowTitle(QStringLiteral("スタート"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* button = new QPushButton(QStringLiteral("スタート"), this);
    button->setFont(LessonFont(FontDesign{14.25f, true}));
    button->setGeometry(16, 8, 161, 41);
}

void MinimalWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background_);
}

void PrepareMinimalApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallJapaneseFace();
}
