// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "time_text.h"

#include <charconv>
#include <string>

QString TimeText(double x) {
    // std::to_chars writes as printf's "%.15G" would in the C locale, whatever locale the
    // program runs in: the point stays a point under a comma locale.
    char digits[40];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general, 15);
    std::string body(digits, written.ptr);
    for (char& c : body) {  // "e", "inf", "nan" as %G writes them; not the locale's toupper
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    std::string sign = " ";
    if (!body.empty() && body.front() == '-') {
        sign = "-";
        body.erase(0, 1);
    }
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') {
        body.erase(0, 1);
    }
    return QString::fromStdString(sign + body + " ");
}
