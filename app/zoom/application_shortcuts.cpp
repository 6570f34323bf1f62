// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "application_shortcuts.h"

#include <QShortcut>
#include <QWidget>

std::vector<QShortcut*> AddApplicationShortcuts(QWidget& window,
                                                std::initializer_list<QKeySequence> sequences,
                                                const QObject* receiver,
                                                const std::function<void()>& act) {
    std::vector<QShortcut*> made;
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, &window);
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, receiver, act);
        made.push_back(shortcut);
    }
    return made;
}
