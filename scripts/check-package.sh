#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Builds the Debian package (debian/) as a packager would and checks it:
#   1. dpkg-buildpackage -us -uc in a clone of this checkout's HEAD: the source and binary
#      packages, the headless tests run in dh_auto_test;
#   2. lintian on the .changes (source and binary): no error and no warning;
#   3. the binary package depends on the exact Qt private interface it was built against
#      (what libqt6core6 provides: qt6-base-abi in Debian 12, qt6-base-private-abi in 13);
#   4. as root: the package installed with apt and its autopkgtest (debian/tests) run by
#      hand against it: the installed program shows its window on Xvfb and ends cleanly;
#   5. a second build (nocheck) from a second clone at another path: the binary packages
#      are bit-identical (diffoscope, installed then, names what differs).
#   scripts/check-package.sh        prints one line per check; exit status 0 when all pass
# CHECK_PACKAGE_LOGS=DIR keeps every command's output in DIR.
set -euo pipefail
exec </dev/null
cd "$(dirname "${BASH_SOURCE[0]}")/.."

ESCALATOR_SCRIPT=check-package.sh
# shellcheck source=scripts/setup.sh
source scripts/setup.sh

escalator_ensure_project_packages
escalator_ensure_packages lintian git

work=$(mktemp -d "${TMPDIR:-/tmp}/escalator-package.XXXXXX")
logs=${CHECK_PACKAGE_LOGS:-$work/logs}
mkdir -p "$logs"
trap 'rm -rf --one-file-system "$work"' EXIT
failures=0

report() {  # report NAME STATUS SECONDS [NOTE]
    printf '%s: %s in %dm%02ds%s\n' "$1" "$2" $(($3 / 60)) $(($3 % 60)) "${4:+ ($4)}"
    [[ $2 == passed ]] || failures=$((failures + 1))
}
tail_of() {
    [[ -n ${CHECK_PACKAGE_LOGS:-} ]] || tail -n 40 "$1" >&2
}

# This checkout's HEAD as the script starts: both builds are of the same commit.
head=$(git rev-parse HEAD)
clone() {  # clone DIR: that commit in DIR
    git clone --quiet --no-checkout . "$1"
    git -C "$1" checkout --quiet -b package-check "$head"
}

# ---- 1. The build ---------------------------------------------------------------------
clone "$work/first/escalator"
start=$SECONDS
if (cd "$work/first/escalator" && dpkg-buildpackage -us -uc) >"$logs/build.log" 2>&1; then
    report "dpkg-buildpackage -us -uc" passed $((SECONDS - start)) \
        "$(grep -E 'tests passed' "$logs/build.log" | tail -n 1)"
else
    report "dpkg-buildpackage -us -uc" failed $((SECONDS - start))
    tail_of "$logs/build.log"
    exit 1
fi
changes=$(ls "$work"/first/escalator_*.changes)
deb=$(ls "$work"/first/escalator_*_"$(dpkg --print-architecture)".deb)

# ---- 2. lintian -----------------------------------------------------------------------
start=$SECONDS
lintian --display-info --pedantic "$changes" >"$logs/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$logs/lintian.log" >&2; then
    report "lintian (source and binary)" failed $((SECONDS - start))
else
    report "lintian (source and binary)" passed $((SECONDS - start)) \
        "$(grep -c '^[IPXN]: ' "$logs/lintian.log" || true) notes, no errors or warnings"
fi
cat "$logs/lintian.log"

# ---- 3. The Qt private interface --------------------------------------------------------
abi=$(dpkg-query -W -f='${Provides}\n' 'libqt6core6*' | tr ',' '\n' |
    grep -o 'qt6-base-[a-z-]*abi .*' | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends)
if [[ -n $abi && ", $depends," == *", $abi,"* ]]; then
    report "Depends names $abi" passed 0
else
    report "Depends names the Qt private interface" failed 0 "Depends: $depends; Qt: ${abi:-none}"
fi

# ---- 4. Installed, and its autopkgtest ---------------------------------------------------
if ((EUID == 0)); then
    start=$SECONDS
    tests_need=$(sed -n 's/^Depends: *//p' debian/tests/control | tr ',' ' ' |
        sed 's/\bescalator\b//')
    # shellcheck disable=SC2086  # package names, one word each
    if env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "$deb" $tests_need >"$logs/install.log" 2>&1 &&
        AUTOPKGTEST_TMP=$work debian/tests/window-shows >"$logs/autopkgtest.log" 2>&1; then
        report "autopkgtest window-shows (installed package)" passed $((SECONDS - start))
    else
        report "autopkgtest window-shows (installed package)" failed $((SECONDS - start))
        tail_of "$logs/install.log"
        tail_of "$logs/autopkgtest.log"
    fi
else
    echo "check-package.sh: not root: the package was not installed nor its autopkgtest run" >&2
fi

# ---- 5. Reproducible --------------------------------------------------------------------
clone "$work/second/another-escalator"
start=$SECONDS
if (cd "$work/second/another-escalator" && DEB_BUILD_OPTIONS=nocheck \
    dpkg-buildpackage -us -uc -b --build-profiles=nocheck) >"$logs/build-again.log" 2>&1; then
    different=()
    for first in "$work"/first/*.deb; do
        cmp -s "$first" "$work/second/$(basename "$first")" || different+=("$(basename "$first")")
    done
    if ((${#different[@]} == 0)); then
        report "a second build from another clone" passed $((SECONDS - start)) \
            "$(cd "$work/first" && echo *.deb) bit-identical"
    else
        report "a second build from another clone" failed $((SECONDS - start)) \
            "differing: ${different[*]}"
        if escalator_ensure_packages diffoscope-minimal >/dev/null 2>&1; then
            for name in "${different[@]}"; do
                diffoscope --text - "$work/first/$name" "$work/second/$name" | head -n 200 || true
            done
        fi
    fi
else
    report "a second build from another clone" failed $((SECONDS - start))
    tail_of "$logs/build-again.log"
fi

((failures == 0))
