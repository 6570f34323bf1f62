// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

class RideRecord;

// The straight line through a quantity's recorded points, y = slope × x + intercept, with
// x in seconds and y in cm: what the class writes as the formula of the table.
struct LineFormula {
    double slope;
    double intercept;

    double At(double x) const { return slope * x + intercept; }
    bool operator==(const LineFormula& other) const {
        return slope == other.slope && intercept == other.intercept;
    }
    bool operator!=(const LineFormula& other) const { return !(*this == other); }
};

// The line of the filled rows of quantity `quantity` (0 to 5, W to -L): the slope that
// fits them best by least squares, to a whole cm per second as the class writes it, and
// the length at 0 s (the table's first row, else the best fit's, to a whole cm); none
// before two rows are filled.
std::optional<LineFormula> FormulaOf(const RideRecord& record, int quantity);

// As the board shows it: "y = 40x", "y = 800 − 40x", "y = 25x + 100".
QString FormulaText(const LineFormula& formula);
