#include "held_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool PressesAButton(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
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
    const bool fromWindowSystem = event->spontaneous() && code != 0;
    if (event->type() == QEvent::KeyRelease) {
        if (fromWindowSystem) {
            lastRelease_[code] = key->timestamp();
        }
        return false;
    }
    if (!PressesAButton(key->key()) || qobject_cast<QAbstractButton*>(watched) == nullptr) {
        return false;
    }
    const auto released = lastRelease_.find(code);
    const bool repeated =
        key->isAutoRepeat() || (fromWindowSystem && released != lastRelease_.end() &&
                                released->second == key->timestamp());
    return repeated;
}
