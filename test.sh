#!/usr/bin/env bash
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

escalator_ensure_packages "${ESCALATOR_BUILD_PACKAGES[@]}" "${ESCALATOR_TEST_PACKAGES[@]}"
escalator_build -DBUILD_TESTING=ON -DESCALATOR_BENCH=ON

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
    sanitizer_checks
    portable_checks
}

# The program and every test built with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer in build-asan/, and run there: any report fails the run.
sanitizer_checks() {
    if [[ ! -f build-asan/CMakeCache.txt ]]; then
        cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DESCALATOR_SANITIZE=ON \
            -DESCALATOR_BENCH=OFF >/dev/null
    fi
    cmake --build build-asan -j"$(nproc)"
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
}

# The program with the portable platform files (ESCALATOR_PORTABLE_PLATFORM) in
# build-portable/: the headless tests (the packaging ones left out) and one real ride on
# the X server. Only their targets are built.
portable_checks() {
    local targets
    # Configured every time, so that the list of tests below is the sources' own.
    cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DESCALATOR_PORTABLE_PLATFORM=ON -DESCALATOR_BENCH=OFF >/dev/null
    # The tests that are programs of their own (not scripts or CMake commands).
    mapfile -t targets < <(ctest --test-dir build-portable -N -L headless -LE packaging |
        sed -n 's/^ *Test *#[0-9]*: *//p' |
        grep -Fxf <(cmake --build build-portable --target help | sed -n 's/^\.\.\. //p'))
    cmake --build build-portable -j"$(nproc)" --target escalator test_rides_x11 "${targets[@]}"
    ctest --test-dir build-portable --output-on-failure -j"$(nproc)" -L headless -LE packaging
    ctest --test-dir build-portable --output-on-failure -R '^test_rides_x11$'
}
# --------------------------------------------------------------------------------------

extra_checks

ctest --test-dir build --output-on-failure -j"$(nproc)"
