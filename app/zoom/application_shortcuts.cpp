// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "application_shortcuts.h"

#include <QShortcut>
#include <QWidget>

// Gives each key sequence its own QShortcut, a child of the window that Qt deletes with it, all
// running the same action.
void AddApplicationShortcuts(QWidget& window, std::initializer_list<QKeySequence> sequences,
                             const QObject* receiver, const std::function<void()>& act) {
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, &window);
        // The default context, Qt::WindowShortcut, would leave the keys dead while another of the
        // program's windows is active.
        shortcut->setContext(Qt::ApplicationShortcut);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, receiver, act);
    }
}
