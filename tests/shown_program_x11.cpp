// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "shown_program_x11.h"

#include "x_fixture.h"

#include <QtTest>

void ShownProgramX11::initTestCase() {
    const QString failure = PrepareOnX();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ShownProgramX11::init() {
    program_ = std::make_unique<LessonProgram>();
    const QString failure = ShowOnScreen(*program_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void ShownProgramX11::cleanup() {
    program_.reset();
}
