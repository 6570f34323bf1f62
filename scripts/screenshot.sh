#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Captures the lesson window from a private Xvfb:
#   scripts/screenshot.sh OUT.png [rest|ride-end]
#     rest      the window as it first appears (the default)
#     ride-end  the last frame of a continuous ride with "L" and the numbers ("On/Off") on,
#               reached by clicking the window as a learner would
# Builds build/escalator if needed and shows it; ESCALATOR_EXE=/path/to/escalator shows that
# program instead, without building. Saves the window with ImageMagick, then ends the
# program and the Xvfb it started.
set -euo pipefail
exec </dev/null

if (($# < 1 || $# > 2)); then
    echo "usage: $0 OUT.png [rest|ride-end]" >&2
    exit 64
fi
mode=${2:-rest}
case $mode in
rest | ride-end) ;;
*)
    echo "screenshot.sh: unknown mode '$mode' (rest or ride-end)" >&2
    exit 64
    ;;
esac
out_dir=$(cd "$(dirname "$1")" && pwd) || {
    echo "screenshot.sh: folder of $1 does not exist" >&2
    exit 1
}
out=$out_dir/$(basename "$1")
if [[ ${ESCALATOR_EXE:-} == */* && $ESCALATOR_EXE != /* ]]; then
    ESCALATOR_EXE=$PWD/$ESCALATOR_EXE  # before the cd below
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ESCALATOR_SCRIPT=screenshot.sh
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

escalator_ensure_project_packages
if [[ -n ${ESCALATOR_EXE:-} ]]; then
    exe=$ESCALATOR_EXE
else
    escalator_build
    exe=build/escalator
fi

app_pid=
stop_all() {
    if [[ -n $app_pid ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    fi
    escalator_xvfb_stop
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
escalator_xvfb_start

QT_QPA_PLATFORM=xcb "$exe" &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "比例" | head -n 1) || true
if [[ -z $window ]]; then
    echo "screenshot.sh: the lesson window did not appear within 20 s" >&2
    exit 1
fi
sleep 1
if [[ $mode == ride-end ]]; then
    # Window pixels inside "L", "On/Off" and "スタート" at its design size (851 wide),
    # moved to the zoom it shows at; the ride lasts about 5.8 s.
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
    for spot in "104 316" "216 312" "96 28"; do
        read -r x y <<<"$spot"
        xdotool mousemove --window "$window" $((x * width / 851)) $((y * width / 851)) click 1
        sleep 0.3
    done
    sleep 8
fi
import -window "$window" "$out"
echo "screenshot.sh: wrote $out"
