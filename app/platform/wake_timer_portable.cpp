// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "wake_timer.h"

// Qt offers no timer finer than a millisecond on every platform: the pump rests on its
// precise one, which it makes itself.
std::unique_ptr<WakeTimer> MakeSystemWakeTimer() {
    return nullptr;
}
