#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Checks that every file naming the release names the one CMakeLists.txt gives
# (project(VERSION) and ESCALATOR_RELEASE_DATE): the program's --version, the metainfo's
# latest release, the manual pages' headers and the latest entry of debian/changelog.
#   check_release.sh VERSION DATE SOURCE_DIR ESCALATOR
set -euo pipefail
version=$1 date=$2 source=$3 escalator=$4

failed=0
fail() {
    echo "release: $*" >&2
    failed=1
}

said=$("$escalator" --version)
[[ $said == "escalator $version" ]] || fail "--version says '$said', not 'escalator $version'"

metainfo=$source/packaging/org.example.escalator.metainfo.xml
latest=$(grep -m 1 -o '<release [^>]*>' "$metainfo")
[[ $latest == "<release version=\"$version\" date=\"$date\">" ]] ||
    fail "the metainfo's latest release is '$latest', not $version of $date"

for page in escalator.1 escalator.ja.1; do
    header=$(grep -m 1 '^\.TH ' "$source/packaging/$page")
    [[ $header == ".TH ESCALATOR 1 \"$date\" \"escalator $version\" "* ]] ||
        fail "$page's header is '$header', not $version of $date"
done

changelog=$source/debian/changelog
entry=$(head -n 1 "$changelog")
[[ $entry == "escalator ($version) "* ]] ||
    fail "debian/changelog's latest entry is '$entry', not version $version"
signed=$(grep -m 1 '^ -- ' "$changelog" | sed 's/^ -- .*>  //')
[[ $(date -u -d "$signed" +%F) == "$date" ]] ||
    fail "debian/changelog's latest entry is of '$signed', not of $date"

((failed == 0)) && echo "release: $version of $date everywhere"
exit $failed
