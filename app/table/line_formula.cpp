// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "line_formula.h"

#include "ride_record.h"

#include <cmath>

namespace {

// A number as written on the board: no trailing ".0".
QString Written(double x) {
    return QString::number(x, 'g', 6);
}

}  // namespace

std::optional<LineFormula> FormulaOf(const RideRecord& record, int quantity) {
    double n = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (int second = 0; second < RideRecord::kRows; ++second) {
        const auto& row = record.Row(second);
        if (!row.has_value()) {
            continue;
        }
        const double x = second;
        const double y = (*row)[static_cast<std::size_t>(quantity)];
        n += 1;
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    const double spread = n * sumXX - sumX * sumX;
    if (n < 2 || spread == 0) {
        return std::nullopt;
    }
    // The continuous ride cuts each number down on its own, a centimetre or two below the
    // exact multiple: the fitted slope comes out a hair under 40, and the class writes 40.
    const double slope = std::round((n * sumXY - sumX * sumY) / spread);
    // Where the ride starts, as the table's first row says; else the fit's own.
    const auto& start = record.Row(0);
    const double intercept = start.has_value() ? (*start)[static_cast<std::size_t>(quantity)]
                                               : std::round((sumY - slope * sumX) / n);
    return LineFormula{slope + 0.0, intercept + 0.0};  // + 0.0: never "-0"
}

QString FormulaText(const LineFormula& formula) {
    const QString minus = QStringLiteral(" − ");  // the minus sign, not a hyphen
    const double a = formula.slope;
    const double b = formula.intercept;
    if (a == 0) {
        return QStringLiteral("y = %1").arg(Written(b));
    }
    if (b == 0) {
        return QStringLiteral("y = %1x").arg(Written(a));
    }
    if (a < 0) {
        return QStringLiteral("y = %1%2%3x").arg(Written(b), minus, Written(-a));
    }
    return QStringLiteral("y = %1x %2 %3")
        .arg(Written(a), b < 0 ? QStringLiteral("−") : QStringLiteral("+"), Written(std::abs(b)));
}
