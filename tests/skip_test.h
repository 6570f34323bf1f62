// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

// QSKIP leaves its macro's "..." empty, which Clang reports in C++17 with -Wpedantic (the
// headless tests are built with Clang too): the same skip, written out.
#define SKIP_TEST(why)                         \
    do {                                       \
        QTest::qSkip(why, __FILE__, __LINE__); \
        return;                                \
    } while (false)
