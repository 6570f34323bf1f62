#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# A private Wayland compositor for test.sh: weston with its headless backend. Source this
# file, then:
#   escalator_weston_start [SEAT]
#                            starts weston in a runtime folder of its own, waits until
#                            its socket is there and exports XDG_RUNTIME_DIR and
#                            WAYLAND_DISPLAY; SEAT, when given, is the tests' seat module
#                            (build/tests/weston_test_seat.so), loaded into weston so that
#                            windows get the keyboard focus and clients a clipboard
#   escalator_weston_stop    ends exactly that weston (by its pid) and removes its folder
# Call both from the same shell (not inside $(...)), so the pid can be waited for.
# The pixman renderer and --debug let weston-screenshooter read back the screen; no idle
# time, so the screen is never locked in the middle of a run.

ESCALATOR_WESTON_PID=
ESCALATOR_WESTON_DIR=

escalator_weston_start() {
    local socket=wayland-escalator deadline modules=()
    if [[ -n ${1:-} ]]; then
        modules=(--modules="$1")
    fi
    ESCALATOR_WESTON_DIR=$(mktemp -d "${TMPDIR:-/tmp}/escalator-weston.XXXXXX")
    chmod 700 "$ESCALATOR_WESTON_DIR"
    XDG_RUNTIME_DIR=$ESCALATOR_WESTON_DIR weston --backend=headless-backend.so --use-pixman \
        --width=1280 --height=800 --socket="$socket" --shell=desktop-shell.so --idle-time=0 \
        --no-config --debug "${modules[@]}" </dev/null >"$ESCALATOR_WESTON_DIR/weston.log" 2>&1 &
    ESCALATOR_WESTON_PID=$!

    deadline=$((SECONDS + 15))
    while kill -0 "$ESCALATOR_WESTON_PID" 2>/dev/null && ((SECONDS < deadline)); do
        if [[ -S $ESCALATOR_WESTON_DIR/$socket ]]; then
            export XDG_RUNTIME_DIR=$ESCALATOR_WESTON_DIR WAYLAND_DISPLAY=$socket
            return 0
        fi
        sleep 0.1
    done
    echo "weston did not open its socket within 15 s:" >&2
    cat "$ESCALATOR_WESTON_DIR/weston.log" >&2
    escalator_weston_stop
    return 1
}

escalator_weston_stop() {
    if [[ -n $ESCALATOR_WESTON_PID ]]; then
        kill "$ESCALATOR_WESTON_PID" 2>/dev/null || true
        wait "$ESCALATOR_WESTON_PID" 2>/dev/null || true
        ESCALATOR_WESTON_PID=
    fi
    if [[ -n $ESCALATOR_WESTON_DIR ]]; then
        rm -rf "$ESCALATOR_WESTON_DIR"
        ESCALATOR_WESTON_DIR=
    fi
}
