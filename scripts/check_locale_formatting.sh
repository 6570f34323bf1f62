#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Checks that no code of the program formats or reads a number through the C or Qt
# locale: Qt sets the user's locale at start, and under a comma locale "3.8" would show as
# "3,8". QString::number, QString::arg without %L, QString::toDouble and std::to_chars
# are the same everywhere; these are not.
#   scripts/check_locale_formatting.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

patterns=(
    # printf's family with a conversion of a floating-point number
    'printf *\([^;]*"[^"]*%[-+ #0-9.*]*[aAeEfFgG]'
    # the C and C++ library's readers and writers of numbers that follow the locale
    '\b(strto(d|f|ld)|atof|sscanf|fscanf|std::sto(d|f|ld)|std::to_string|strfmon|strftime)\b'
    '\b(std::)?(o|i)?stringstream\b|\bstd::locale\b|\bimbue\(|\blocaleconv\b|\bsetlocale\b'
    '\b(to|is)(upper|lower|alpha|digit|space)\('
    # Qt's locale-aware formatting
    'QLocale::system|QLocale\(\)|QLocale::setDefault|toCurrencyString|"[^"]*%L[0-9]'
)

failed=0
# qt_translation.* asks for the user's locale to choose Qt's own translation by its
# language; it formats no number.
files=$(find model ride app assets \( -name '*.cpp' -o -name '*.h' \) \
    ! -name 'qt_translation.*' | sort)
for pattern in "${patterns[@]}"; do
    # shellcheck disable=SC2086
    if grep -nE "$pattern" $files; then
        failed=1
    fi
done
if ((failed)); then
    echo "check_locale_formatting: the lines above format or read numbers by the locale;" \
        "use QString::number, QString::arg or std::to_chars" >&2
fi
exit "$failed"
