// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_menu.h"

#include "help_rows.h"
#include "teacher_keys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

LessonMenu::LessonMenu(QWidget& window, TeacherKeys& keys)
    : window_(window), keys_(keys), menu_(new QMenu(&window)) {
    menu_->setObjectName(QStringLiteral("lesson menu"));
    const std::vector<HelpRow>& rows = KeyRows();
    int group = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const HelpRow& row = rows[k];
        if (row.menu.isEmpty()) {
            continue;
        }
        if (group != 0 && row.menuGroup != group) {
            menu_->addSeparator();
        }
        group = row.menuGroup;
        // The key as the menu's column of keys shows it; no shortcut of the action's own,
        // which would make the key ambiguous with the program's.
        QAction* action = menu_->addAction(row.menu + QLatin1Char('\t') +
                                           row.key.toString(QKeySequence::NativeText));
        const int index = static_cast<int>(k);
        connect(action, &QAction::triggered, this, [this, index] { Choose(index); });
    }
    // Closed without a choice as well: the held picture goes once the menu is gone (a
    // chosen item is triggered before this).
    connect(menu_, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, &keys_, &TeacherKeys::ReleasePicture); });
    window_.installEventFilter(this);
}

LessonMenu::~LessonMenu() {
    delete menu_;
}

bool LessonMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::ContextMenu) {
        return false;
    }
    const auto* click = static_cast<QContextMenuEvent*>(event);
    // A control's own right click reaches the window only when the control has no menu:
    // it stays without one. The Menu key is none of the program's keys.
    if (click->reason() != QContextMenuEvent::Mouse || window_.childAt(click->pos()) != nullptr) {
        return false;
    }
    Open(click->globalPos());
    return true;
}

void LessonMenu::Open(const QPoint& global) {
    keys_.HoldPicture();
    menu_->popup(global);
}

void LessonMenu::Choose(int row) {
    const QKeySequence& key = KeyRows().at(static_cast<std::size_t>(row)).key;
    for (QShortcut* shortcut : window_.findChildren<QShortcut*>()) {
        if (shortcut->key() == key) {
            emit shortcut->activated();
            break;
        }
    }
    keys_.ReleasePicture();
}
