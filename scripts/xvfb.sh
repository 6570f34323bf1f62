#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# A private Xvfb for test.sh and scripts/screenshot.sh. Source this file, then:
#   escalator_xvfb_start   starts Xvfb on the first free display from :90 upward,
#                          waits until it accepts connections and exports DISPLAY
#                          and XAUTHORITY, and XDG_CONFIG_HOME: an empty settings
#                          folder of its own, so that what a program shown there keeps
#                          (its zoom) is never the user's and never outlives the run,
#                          and XDG_CONFIG_DIRS, so no preset of the machine's moves it
#   escalator_xvfb_stop    ends exactly that Xvfb (by its pid) and removes its files
# Call both from the same shell (not inside $(...)), so the pid can be waited for.
# The screen is wide enough for the window at twice its size (1702 x 728).
#   ESCALATOR_XVFB_SCREEN  the screen, 1920x1080x24 unless set (bench/run.sh needs room
#                          for three times the window's size)
#   ESCALATOR_XVFB_FIRST   the first display number to try, 90 unless set

ESCALATOR_XVFB_PID=
ESCALATOR_XVFB_DIR=

escalator_xvfb_start() {
    local n deadline cookie auth
    ESCALATOR_XVFB_DIR=$(mktemp -d "${TMPDIR:-/tmp}/escalator-xvfb.XXXXXX")
    auth=$ESCALATOR_XVFB_DIR/Xauthority
    local first=${ESCALATOR_XVFB_FIRST:-90}
    for ((n = first; n < first + 100; n++)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue

        cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
        : >"$auth"
        xauth -q -f "$auth" add ":$n" . "$cookie"
        Xvfb ":$n" -screen 0 "${ESCALATOR_XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -noreset -auth "$auth" \
            </dev/null >"$ESCALATOR_XVFB_DIR/xvfb.log" 2>&1 &
        ESCALATOR_XVFB_PID=$!

        deadline=$((SECONDS + 15))
        while kill -0 "$ESCALATOR_XVFB_PID" 2>/dev/null && ((SECONDS < deadline)); do
            if XAUTHORITY=$auth timeout 5 xdpyinfo -display ":$n" >/dev/null 2>&1 &&
                kill -0 "$ESCALATOR_XVFB_PID" 2>/dev/null; then
                export DISPLAY=:$n XAUTHORITY=$auth
                export XDG_CONFIG_HOME=$ESCALATOR_XVFB_DIR/config
                export XDG_CONFIG_DIRS=$ESCALATOR_XVFB_DIR/config-system
                mkdir -p "$XDG_CONFIG_HOME"
                return 0
            fi
            sleep 0.1
        done

        if kill -0 "$ESCALATOR_XVFB_PID" 2>/dev/null; then
            echo "Xvfb on :$n did not accept connections within 15 s:" >&2
            cat "$ESCALATOR_XVFB_DIR/xvfb.log" >&2
            escalator_xvfb_stop
            return 1
        fi
        # It ended at once: most likely another Xvfb took :$n meanwhile. Try the next one.
        wait "$ESCALATOR_XVFB_PID" 2>/dev/null || true
        ESCALATOR_XVFB_PID=
    done
    echo "no free X display found in :$first to :$((first + 99))" >&2
    escalator_xvfb_stop
    return 1
}

escalator_xvfb_stop() {
    if [[ -n $ESCALATOR_XVFB_PID ]]; then
        kill "$ESCALATOR_XVFB_PID" 2>/dev/null || true
        wait "$ESCALATOR_XVFB_PID" 2>/dev/null || true
        ESCALATOR_XVFB_PID=
    fi
    if [[ -n $ESCALATOR_XVFB_DIR ]]; then
        rm -rf "$ESCALATOR_XVFB_DIR"
        ESCALATOR_XVFB_DIR=
    fi
}
