// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_program.h"

#include "lesson_fonts.h"
#include "lesson_handlers.h"
#include "qt_translation.h"
#include "window_icon.h"

#include <QApplication>
#include <QStyleFactory>

LessonProgram::LessonProgram()
    : window(form, pump),
      zoom(window),
      teacherKeys(window, form, zoom, &record),
      menu(window, teacherKeys),
      presenterKey(window, form) {
    ConnectHandlers(window, form, pump, counter, keep, &record);
    form.Load();
    GiveIconAfterFirstPaint(window);
    for (const Control& control : form.Controls()) {
        if (QWidget* widget = window.WidgetFor(control)) {
            gate.Guard(*widget);
        }
    }
}

void PrepareApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallJapaneseFace();
    InstallQtTranslation();
}
