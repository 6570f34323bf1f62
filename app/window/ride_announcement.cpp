// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "ride_announcement.h"

#include "window_description.h"
#include "window_model.h"

#include <QAccessible>
#include <QtGlobal>

bool IsRideMoment(const WindowModel& form, const Control& control, Property property) {
    // The stepwise ride enables "次" when a step is drawn, and either ride enables the start
    // button when it ends; each is written once a moment.
    return property == Property::Enabled && control.Enabled() &&
           (&control == &form.nextButton || &control == &form.startButton);
}

QString RideMomentText(const WindowModel& form) {
    QString text = QStringLiteral("時間 %1 秒").arg(form.timeDisplay.Caption().trimmed());
    for (const Control* box : {&form.riddenBox, &form.remainingBox}) {
        // Known by its first text, as a screen reader names it.
        const QString name = QString::fromUtf8(box->Design().caption);
        if (box->Visible() && box->Text() != name) {
            text += QStringLiteral("、%1 %2").arg(name, box->Text());
        }
    }
    return text;
}

void Announce(QObject& object, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&object, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // Qt before 6.8 has no way to announce: a screen reader then learns of a ride only
    // from the name changes of the time display and the start buttons.
    Q_UNUSED(object);
    Q_UNUSED(text);
#endif
}
