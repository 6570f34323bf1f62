#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Checks the manual page against what the program itself says with --help: the same
# options (short and long names), the same range for --scale, and the same exit statuses
# for the same reasons (the EXIT STATUS section reads as --help's "Exit status:" lines).
#   check_manual_page.sh MANUAL_PAGE ESCALATOR
set -euo pipefail
page=$1 escalator=$2

failed=0
fail() {
    echo "manual page: $*" >&2
    failed=1
}

help=$("$escalator" --help)
# One section of the page (from its .SH line to the next) as plain words: the roff
# requests and the font changes gone, \- read as -, and the lines joined.
section() {
    awk -v name="$1" '/^\.SH / { inside = ($0 == ".SH " name); next } inside' "$page" |
        sed -e 's/\\-/-/g' -e 's/^\.\(B\|I\|BR\|RB\|BI\|IR\) //' -e 's/^\.\(TP\|PP\)$//' \
            -e 's/" *, *"/, /g' -e 's/"//g' | tr '\n' ' ' | tr -s ' '
}

# The options: "-h, --help" and "--scale" as --help lists them, against the page's.
listed=$(sed -n 's/^  \(-[a-z], \)\?\(--[a-z-]*\).*/\1\2/p' <<<"$help" | sort)
described=$(awk '/^\.SH / { inside = ($0 == ".SH OPTIONS") } inside && /^\.B[IR]? \\-/' "$page" |
    sed -e 's/\\-/-/g' -e 's/^\.B[IR]\? //' -e 's/"//g' -e 's/ *, */, /' |
    sed -n 's/^\(-[a-z], \)\?\(--[a-z-]*\).*/\1\2/p' | sort)
[[ $listed == "$described" ]] ||
    fail "options differ: --help lists [$(paste -sd " " <<<"$listed")], the page [$(paste -sd " " <<<"$described")]"

# --scale's range, as --help gives it ("0.5 to 3"), in the page's paragraph on it.
range=$(tr '\n' ' ' <<<"$help" | tr -s ' ' | grep -o -- '--scale <Z> [^)]*' |
    grep -o '[0-9.]* to [0-9.]*' | head -n 1)
[[ -n $range ]] || fail "--help gives no range for --scale"
[[ -n $range && $(section OPTIONS) == *"--scale z Show the lesson z times as big ($range "* ]] ||
    fail "the page does not give --scale's range ($range)"

# The exit statuses, word for word.
said=$(sed -n '/^Exit status: /,/^$/p' <<<"$help" | tr '\n' ' ' | tr -s ' ' |
    sed -e 's/^Exit status: //' -e 's/ *$//')
written=$(section 'EXIT STATUS' | sed -e 's/^ *//' -e 's/ *$//' -e 's/ ;/;/g')
[[ -n $said ]] || fail "--help names no exit status"
[[ $said == "$written" ]] ||
    fail "exit statuses differ: --help says '$said'; the page says '$written'"

((failed == 0)) && echo "manual page: options [$(paste -sd " " <<<"$listed")], range $range, exit statuses as --help says"
exit $failed
