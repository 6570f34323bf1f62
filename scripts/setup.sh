#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Shared set-up for run.sh, test.sh and scripts/screenshot.sh: installs the Debian
# packages that are missing, then configures and builds the tree in build/.
#
# Sourced by the other scripts. Run on its own it only installs:
#   scripts/setup.sh          packages for building and running the program
#   scripts/setup.sh --test   the same plus the packages the tests need

# The packages come from debian/control, the one list of them:
#   its Build-Depends     building (all of them) and testing (those marked <!nocheck>, left
#                         out by the nocheck build profile for run.sh), installed with
#                         apt-get build-dep, which adds build-essential (g++, make);
#   the binary package's  what the program needs when it runs (the xcb platform plugin, the
#   Depends, Recommends   Japanese face, Qt's own Japanese texts, the Wayland plugin).
ESCALATOR_CONTROL="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/debian/control"

# The package names of FIELD (Build-Depends, Depends, Recommends) in debian/control: the
# names of a set of alternatives as a|b, without versions, architectures or substitutions;
# with nocheck, without what that build profile leaves out.
escalator_control_packages() {  # escalator_control_packages FIELD [nocheck]
    local field=$1 profile=${2:-} entry
    awk -v field="$field" '
        /^#/ { next }
        index($0, field ":") == 1 { inside = 1; print substr($0, length(field) + 2); next }
        inside && /^[ \t]/ { print; next }
        { inside = 0 }' "$ESCALATOR_CONTROL" | tr ',' '\n' |
        while read -r entry; do
            # shellcheck disable=SC2016  # a substitution such as ${shlibs:Depends}, as it stands
            [[ -z $entry || $entry == *'${'* ]] && continue
            [[ $profile == nocheck && $entry == *'<!nocheck>'* ]] && continue
            # Alternatives (one release's name | another's) as a|b, each name alone.
            local alternative alternatives=() names=()
            IFS='|' read -ra alternatives <<<"$entry"
            for alternative in "${alternatives[@]}"; do
                alternative=${alternative#"${alternative%%[! ]*}"}
                alternative=${alternative%%[ (<[]*}
                # The virtual package debhelper-compat comes with debhelper.
                [[ $alternative == debhelper-compat ]] && alternative=debhelper
                names+=("$alternative")
            done
            (IFS='|' && printf '%s\n' "${names[*]}")
        done
}

escalator_say() {
    printf '%s: %s\n' "${ESCALATOR_SCRIPT:-setup}" "$*" >&2
}

escalator_manual_requirements() {
    printf '%s\n' >&2 \
        "This system has no apt-get/dpkg, so the scripts cannot install what is needed." \
        "Please install by hand:" \
        "  - a C++17 compiler (GCC 9+ or Clang 10+) and make" \
        "  - CMake 3.22 or newer" \
        "  - the Qt 6 Widgets development files (Qt 6.2 or newer, with the xcb platform" \
        "    plugin; the wayland one too for Wayland) and the OpenGL development headers" \
        "    Qt's CMake package asks for" \
        "  - the IPA P Gothic font (IPAPGothic)" \
        "  - for ./test.sh also: Xvfb and xauth, weston, plus xdotool, xdpyinfo, ImageMagick," \
        "    Google Benchmark and the libxcb, libX11 and libXtst development files"
}

# True when the Debian package is installed (status "... ok installed"); for a set of
# alternatives a|b, when one of them is.
escalator_is_installed() {
    local status name
    local -a names
    IFS='|' read -ra names <<<"$1"
    for name in "${names[@]}"; do
        status=$(dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null) || continue
        [[ $status == *" ok installed"* ]] && return 0
    done
    return 1
}

# Sets the caller's as_root to what runs a command as root (nothing, sudo or sudo -n);
# false, having said what to install by hand, when there is no way. Reads the caller's
# missing.
escalator_as_root() {
    ((EUID == 0)) && return 0
    if ! command -v sudo >/dev/null 2>&1; then
        escalator_say "missing packages: ${missing[*]}"
        escalator_say "not running as root and sudo is not available; install them as root:"
        escalator_say "  apt-get install --no-install-recommends ${missing[*]}"
        return 1
    fi
    # Without a terminal (CI) sudo must not wait for a password nobody can type.
    if [[ -t 0 && ${CI:-} != true ]]; then
        as_root=(sudo)
    else
        as_root=(sudo -n)
    fi
}

# Installs those of the given Debian packages that are not installed yet.
escalator_ensure_packages() {
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        escalator_manual_requirements
        exit 2
    fi

    local pkg missing=()
    for pkg in "$@"; do
        escalator_is_installed "$pkg" || missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0

    local -a as_root=()
    escalator_as_root || exit 1

    escalator_say "installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# Installs what debian/control names for building and running the program, with the
# packages only the tests need unless nocheck is given (run.sh). Nothing happens when all
# of them are installed.
escalator_ensure_project_packages() {  # escalator_ensure_project_packages [nocheck]
    local profile=${1:-} pkg
    local -a build=() run=() missing=()
    mapfile -t build < <(escalator_control_packages Build-Depends "$profile")
    mapfile -t run < <(escalator_control_packages Depends && escalator_control_packages Recommends)
    for pkg in build-essential "${build[@]}" "${run[@]}"; do
        escalator_is_installed "$pkg" 2>/dev/null || missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        escalator_manual_requirements
        exit 2
    fi
    local -a as_root=()
    escalator_as_root || exit 1
    escalator_say "installing: ${missing[*]}"
    local -a profiles=()
    [[ -n $profile ]] && profiles=(-P "$profile")
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y \
        --no-install-recommends "${profiles[@]}" "$(dirname "$(dirname "$ESCALATOR_CONTROL")")" \
        </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${run[@]}" </dev/null
}

# Configures build/ with the given options (-DBUILD_TESTING=..., -DESCALATOR_BENCH=...)
# and builds it incrementally. When build/ was last configured with other values of them
# (the other script), it is configured again with these rather than building the wrong set.
escalator_build() {
    local option name value cached configure=0
    if [[ ! -f build/CMakeCache.txt || ! ( -f build/Makefile || -f build/build.ninja ) ]]; then
        configure=1
    else
        for option in "$@"; do
            [[ $option == -D*=* ]] || continue
            name=${option#-D}
            value=${name#*=}
            name=${name%%=*}
            name=${name%%:*}
            cached=$(sed -n "s/^$name:[A-Z]*=//p" build/CMakeCache.txt)
            [[ $cached == "$value" ]] || configure=1
        done
    fi
    if ((configure)); then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build build -j"$(nproc)"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    ESCALATOR_SCRIPT=setup.sh
    case ${1:-} in
    "") escalator_ensure_project_packages nocheck ;;
    --test) escalator_ensure_project_packages ;;
    *)
        echo "usage: $0 [--test]" >&2
        exit 64
        ;;
    esac
fi
