// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "window_system_choice.h"

#include <QByteArray>
#include <QtGlobal>

void ChooseWindowSystem() {
    static const char kPlatform[] = "QT_QPA_PLATFORM";
    if (!qEnvironmentVariableIsEmpty(kPlatform)) {
        return;  // chosen by hand; a -platform argument overrides this in any case
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Qt tries them in this order: Wayland when the X server does not answer.
        qputenv(kPlatform, QByteArrayLiteral("xcb;wayland"));
    }
}
