#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Checks the manual page against what the program itself says with --help: the same
# options (short and long names), the same range for --scale, and the same exit statuses
# for the same reasons (the EXIT STATUS section reads as --help's "Exit status:" lines).
# With "ja", the Japanese page against --help under a Japanese locale.
#   check_manual_page.sh MANUAL_PAGE ESCALATOR [ja]
set -euo pipefail
page=$1 escalator=$2 language=${3:-en}

# The words of each language: the sections' names, how --help and the page give --scale's
# range, and its paragraph's first words. Japanese has no spaces between words: its texts
# are compared with all spaces taken out.
if [[ $language == ja ]]; then
    locale=ja_JP.UTF-8 options_section=オプション exit_section=終了ステータス exit_said=終了ステータス
    range_words='[0-9.]*から[0-9.]*' scale_words='--scalez授業の画面をz倍の大きさで表示します（'
    squeeze() { tr -d ' \n'; }
else
    locale=C.UTF-8 options_section=OPTIONS exit_section='EXIT STATUS' exit_said='Exit status'
    range_words='[0-9.]* to [0-9.]*' scale_words='--scale z Show the lesson z times as big ('
    squeeze() { tr '\n' ' ' | tr -s ' '; }
fi

failed=0
fail() {
    echo "manual page: $*" >&2
    failed=1
}

help=$(LC_ALL=$locale LANGUAGE= "$escalator" --help)
# One section of the page (from its .SH line to the next) as plain words: the roff
# requests and the font changes gone, \- read as -, and the lines joined.
section() {
    awk -v name="$1" '/^\.SH / { inside = ($0 == ".SH " name); next } inside' "$page" |
        sed -e 's/\\-/-/g' -e 's/^\.\(B\|I\|BR\|RB\|BI\|IR\) //' -e 's/^\.\(TP\|PP\)$//' \
            -e 's/" *, *"/, /g' -e 's/"//g' -e 's/\\c$//' -e 's/\\%//g' -e 's/\\f[RPBI]//g' |
        squeeze
}

# The options: "-h, --help" and "--scale" as --help lists them, against the page's.
listed=$(sed -n 's/^  \(-[a-z], \)\?\(--[a-z-]*\).*/\1\2/p' <<<"$help" | sort)
described=$(awk -v name=".SH $options_section" '/^\.SH / { inside = ($0 == name) } inside && /^\.B[IR]? \\-/' "$page" |
    sed -e 's/\\-/-/g' -e 's/^\.B[IR]\? //' -e 's/"//g' -e 's/ *, */, /' |
    sed -n 's/^\(-[a-z], \)\?\(--[a-z-]*\).*/\1\2/p' | sort)
[[ $listed == "$described" ]] ||
    fail "options differ: --help lists [$(paste -sd " " <<<"$listed")], the page [$(paste -sd " " <<<"$described")]"

# --scale's range, as --help gives it ("0.5 to 3"), in the page's paragraph on it.
range=$(tr '\n' ' ' <<<"$help" | tr -s ' ' | grep -o -- '--scale <Z> [^)）]*' |
    grep -o "$range_words" | head -n 1)
[[ -n $range ]] || fail "--help gives no range for --scale"
[[ -n $range && $(section "$options_section") == *"$scale_words$range"* ]] ||
    fail "the page does not give --scale's range ($range)"

# The exit statuses, word for word.
said=$(sed -n "/^$exit_said: /,/^\$/p" <<<"$help" | squeeze |
    sed -e "s/^$exit_said: *//" -e 's/ *$//')
written=$(section "$exit_section" | sed -e 's/^ *//' -e 's/ *$//' -e 's/ ;/;/g')
[[ -n $said ]] || fail "--help names no exit status"
[[ $said == "$written" ]] ||
    fail "exit statuses differ: --help says '$said'; the page says '$written'"

((failed == 0)) && echo "manual page ($language): options [$(paste -sd " " <<<"$listed")], range $range, exit statuses as --help says"
exit $failed
