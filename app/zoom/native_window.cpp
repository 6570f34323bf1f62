// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "native_window.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace {

// QWidget gives destroy() to its own subclasses only (it is protected); a class derived
// from it may name it, and the member it names is QWidget's own, for any window.
class NativeWindowOwner : public QWidget {
  public:
    static void Destroy(QWidget& window) {
        void (QWidget::*destroy)(bool, bool) = &NativeWindowOwner::destroy;
        (window.*destroy)(true, true);
    }
};

}  // namespace

void RenewNativeWindow(QWidget& window) {
    if (!window.isVisible() || !window.testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const QRect geometry = window.geometry();
    const Qt::WindowStates states = window.windowState();
    const bool active = window.isActiveWindow();
    const QPointer<QWidget> focused = window.focusWidget();
    // Hidden first, so that the show below shows the new one.
    window.hide();
    NativeWindowOwner::Destroy(window);
    window.setGeometry(geometry);
    window.setWindowState(states);
    window.show();
    if (active) {
        window.activateWindow();
    }
    if (focused != nullptr) {
        focused->setFocus(Qt::OtherFocusReason);
    }
    // Assistive technology finds the window again where it was.
    QAccessibleEvent shown(&window, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
