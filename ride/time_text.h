// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A number as the time display shows it: a sign position (a space, or "-"), up to 15
// significant digits without trailing zeros, no zero before the decimal point, and one
// space after: 0.1 gives " .1 ", 20 gives " 20 ".
QString TimeText(double x);
