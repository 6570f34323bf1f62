// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "held_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool PressesAButton(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
}

// A press that is one of a button's, wherever it goes: a button's keys on a button, and
// Page Down (the presenter key) on any widget, which hands it on to the window.
bool Presses(int key, QObject* watched) {
    return key == Qt::Key_PageDown ||
           (PressesAButton(key) && qobject_cast<QAbstractButton*>(watched) != nullptr);
}

}  // namespace

HeldKeys::HeldKeys() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key of the window system (a test's key sent within the program has no code).
    const quint32 code = key->nativeScanCode();
    if (!event->spontaneous() || code == 0) {
        return event->type() == QEvent::KeyPress && key->isAutoRepeat() &&
               Presses(key->key(), watched);
    }
    Times& times = times_[code];
    if (event->type() == QEvent::KeyRelease) {
        times.released = key->timestamp();
        return false;
    }
    // A repeat comes at the time of the release before it, once the key has been down
    // for the repeat's delay (kShortestRepeatDelayMs, 100 ms, at the least); two presses a
    // program makes within a millisecond are two.
    const bool repeated =
        key->isAutoRepeat() || (times.released == key->timestamp() &&
                                times.released >= times.pressed + kShortestRepeatDelayMs);
    if (!repeated) {
        times.pressed = key->timestamp();
    }
    return repeated && Presses(key->key(), watched);
}
