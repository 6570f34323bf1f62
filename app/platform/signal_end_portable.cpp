// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "signal_end.h"

#include <utility>

// Without POSIX signals the system's ways of ending a program reach it as the window's
// close or the application's quit, which already take the way "終了" takes.
void CatchEndingSignals() {}

SignalEnd::SignalEnd(std::function<void()> end) : end_(std::move(end)) {}

SignalEnd::~SignalEnd() = default;
