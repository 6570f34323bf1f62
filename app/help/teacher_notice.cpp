// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "teacher_notice.h"

#include "twips.h"
#include "window_description.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kGap = 4;

}  // namespace

TeacherNotice::TeacherNotice(QWidget& lesson)
    : QLabel(&lesson, Qt::ToolTip | Qt::FramelessWindowHint), lesson_(lesson) {
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(6);
    setTextFormat(Qt::PlainText);
    shown_.setSingleShot(true);
    shown_.setInterval(kShownMs);
    connect(&shown_, &QTimer::timeout, this, &TeacherNotice::Gone);
}

void TeacherNotice::Tell(const QString& japanese, const QString& english) {
    setText(japanese + QLatin1Char('\n') + english);
    adjustSize();
    Place();
    show();
    raise();
    shown_.start();
    // Whatever the teacher does next puts it away.
    QApplication::instance()->removeEventFilter(this);
    QApplication::instance()->installEventFilter(this);
}

void TeacherNotice::Place() {
    // Under the lesson, else above it, else in the free area's bottom left corner (full
    // screen: the black under the lesson).
    const ControlDesign& design = window_description::Form();
    const QRect lesson = lesson_.isFullScreen()
                             ? QRect(lesson_.mapToGlobal(QPoint(0, 0)),
                                     PixelRect(0, 0, design.width, design.height).size())
                             : lesson_.frameGeometry();
    const QRect free = lesson_.screen() != nullptr ? lesson_.screen()->availableGeometry()
                                                   : QRect(lesson.topLeft(), size());
    QPoint corner(lesson.left(), lesson.bottom() + 1 + kGap);
    if (corner.y() + height() > free.bottom() + 1) {
        corner.setY(lesson.top() - kGap - height());
    }
    if (corner.y() < free.top()) {
        corner = QPoint(free.left(), free.bottom() + 1 - height());
    }
    corner.setX(
        std::clamp(corner.x(), free.left(), std::max(free.left(), free.right() + 1 - width())));
    move(corner);
}

bool TeacherNotice::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            Gone();
            break;
        default:
            break;
    }
    return false;
}

void TeacherNotice::Gone() {
    shown_.stop();
    QApplication::instance()->removeEventFilter(this);
    hide();
}
