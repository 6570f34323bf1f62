// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "kept_screen.h"

#include <QGuiApplication>
#include <QScreen>

QString KeptScreenName(const QScreen& screen) {
    int order = 0;
    for (const QScreen* candidate : QGuiApplication::screens()) {
        if (candidate->name() == screen.name()) {
            ++order;
        }
        if (candidate == &screen) {
            break;
        }
    }
    return order <= 1 ? screen.name() : QStringLiteral("%1 (%2)").arg(screen.name()).arg(order);
}

QScreen* KeptScreen(const QString& name) {
    if (name.isEmpty()) {
        return nullptr;
    }
    for (QScreen* candidate : QGuiApplication::screens()) {
        if (KeptScreenName(*candidate) == name) {
            return candidate;
        }
    }
    return nullptr;
}
