// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDeadlineTimer>
#include <QtTest>

// Looks until `seen()` holds or `ms` have passed, handling this process's events between
// looks; true when it held. For what another process or the X server shows, where no
// signal of our own says when it is there.
template <typename Seen>
bool WaitUntil(Seen seen, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!seen()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}
