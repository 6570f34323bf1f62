#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Installs what is missing (Debian/Ubuntu), builds, and runs every test with CTest.
# Tests labelled x11 run against a private Xvfb, tests labelled wayland against a private
# weston (headless), both started and ended by this script.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
exec </dev/null

ESCALATOR_SCRIPT=test.sh
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
# shellcheck source=scripts/weston.sh
source scripts/weston.sh

# The monkey test's seed: fixed here so that a CI run can be repeated action for action;
# set MONKEY_SEED to try others.
export MONKEY_SEED="${MONKEY_SEED:-20261222}"

# The further builds of "Extra checks" below: all of them unless ESCALATOR_EXTRA_CHECKS
# names some (words of "sanitizer portable clang"; empty for none), as CI shares them out
# between the two Debian releases it tests. Checked before anything is built.
ALL_EXTRA_CHECKS="sanitizer portable clang"
EXTRA_CHECKS=${ESCALATOR_EXTRA_CHECKS-$ALL_EXTRA_CHECKS}
for check in $EXTRA_CHECKS; do
    if [[ " $ALL_EXTRA_CHECKS " != *" $check "* ]]; then
        echo "test.sh: ESCALATOR_EXTRA_CHECKS names no check \"$check\"" \
            "(there are: $ALL_EXTRA_CHECKS)" >&2
        exit 2
    fi
done

escalator_ensure_project_packages
# Every file says its copyright and licence: SPDX lines in the sources and scripts,
# .reuse/dep5 for the rest. From a git checkout only, whose ignored build folders reuse
# leaves out only through git itself (hence git among the tests' packages, for a checkout
# copied onto a machine without it); Debian 13's reuse warns on stderr that dep5 is old,
# both read it alike.
if [[ -e .git ]]; then
    reuse lint --quiet || {
        reuse lint
        exit 1
    }
fi
escalator_build -DBUILD_TESTING=ON -DESCALATOR_BENCH=ON -DESCALATOR_WERROR=ON

stop_servers() {
    escalator_weston_stop
    escalator_xvfb_stop
}
trap stop_servers EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
escalator_xvfb_start
escalator_weston_start "$PWD/build/tests/weston_test_seat.so"

# ---- Extra checks -------------------------------------------------------------------
# Further builds and their test runs go here (for example a sanitizer build in a
# build-* folder). They run before the final CTest run below, whose summary must stay
# the last thing this script prints. DISPLAY already points at the private Xvfb,
# WAYLAND_DISPLAY (with XDG_RUNTIME_DIR) at the private weston.
extra_checks() {
    local check
    if [[ $EXTRA_CHECKS != "$ALL_EXTRA_CHECKS" ]]; then
        echo "test.sh: of the further builds, only these (ESCALATOR_EXTRA_CHECKS): ${EXTRA_CHECKS:-none}"
    fi
    for check in $EXTRA_CHECKS; do
        "${check}_checks"
    done
}

# The program and every test built with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer in build-asan/, and run there: any report fails the run.
sanitizer_checks() {
    if [[ ! -f build-asan/CMakeCache.txt ]]; then
        cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DESCALATOR_SANITIZE=ON \
            -DESCALATOR_BENCH=OFF -DESCALATOR_WERROR=ON >/dev/null
    fi
    cmake --build build-asan -j"$(nproc)"
    # Qt 6.8 (Debian 13) asks the desktop portal for its settings over D-Bus as it starts,
    # and leaks the call's watcher when the process ends before an answer (no portal
    # here answers): the sanitized runs leave the portal out, which no test needs.
    export QT_NO_XDG_DESKTOP_PORTAL=1
    # With no session bus named, libdbus tries to start one (Qt's accessibility asks for
    # it): it forks from the threaded program, and a sanitized child whose fork caught
    # another thread inside the sanitizer's allocator spins for ever on its lock, keeping
    # the parent's window from ever showing. A bus that is not there fails at once, without
    # a fork; test_atspi_x11 names its own bus.
    local own_bus=0
    if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
        export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/escalator-no-session-bus
        own_bus=1
    fi
    ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^monkey' -LE wayland
    # With whole stacks, slower: only they let the suppressions tell Qt's Wayland client's
    # leaks from ours. Slowed down so, Qt 6.4's Wayland client now and then aborts in
    # wl_proxy_unref ("proxy->refcount > 0"), a race between its event thread and the
    # main thread when a window goes; a test that fails so is run once more.
    ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -L wayland --repeat until-pass:2
    unset QT_NO_XDG_DESKTOP_PORTAL
    ((own_bus)) && unset DBUS_SESSION_BUS_ADDRESS
    return 0
}

# The tests of build folder DIR that are programs of their own (not scripts or CMake
# commands) and match ctest's selection ARGS.
test_programs() {  # test_programs DIR ARGS...
    local dir=$1
    shift
    ctest --test-dir "$dir" -N "$@" | sed -n 's/^ *Test *#[0-9]*: *//p' |
        grep -Fxf <(cmake --build "$dir" --target help | sed -n 's/^\.\.\. //p')
}

# The program with the portable platform files (ESCALATOR_PORTABLE_PLATFORM) in
# build-portable/: the headless tests (the packaging ones left out) and one real ride on
# the X server. Only their targets are built.
portable_checks() {
    local targets
    # Configured every time, so that the list of tests below is the sources' own.
    cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DESCALATOR_PORTABLE_PLATFORM=ON -DESCALATOR_BENCH=OFF -DESCALATOR_WERROR=ON >/dev/null
    mapfile -t targets < <(test_programs build-portable -L headless -LE packaging)
    cmake --build build-portable -j"$(nproc)" --target escalator test_rides_x11 "${targets[@]}"
    ctest --test-dir build-portable --output-on-failure -j"$(nproc)" -L headless -LE packaging
    ctest --test-dir build-portable --output-on-failure -R '^test_rides_x11$'
}

# The program and the headless tests built with Clang in build-clang/, warnings as errors
# as with GCC, and those tests run.
clang_checks() {
    local targets
    CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DESCALATOR_BENCH=OFF -DESCALATOR_WERROR=ON >/dev/null
    mapfile -t targets < <(test_programs build-clang -L headless -LE packaging)
    cmake --build build-clang -j"$(nproc)" --target escalator "${targets[@]}"
    ctest --test-dir build-clang --output-on-failure -j"$(nproc)" -L headless -LE packaging
}
# --------------------------------------------------------------------------------------

extra_checks

ctest --test-dir build --output-on-failure -j"$(nproc)"
