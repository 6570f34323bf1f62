#!/usr/bin/env bash
# Captures the lesson window as it first appears: scripts/screenshot.sh OUT.png
# Builds if needed, shows the window on a private Xvfb, saves it with ImageMagick,
# then ends the program and the Xvfb it started.
set -euo pipefail
exec </dev/null

if (($# != 1)); then
    echo "usage: $0 OUT.png" >&2
    exit 64
fi
out_dir=$(cd "$(dirname "$1")" && pwd) || {
    echo "screenshot.sh: folder of $1 does not exist" >&2
    exit 1
}
out=$out_dir/$(basename "$1")

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ESCALATOR_SCRIPT=screenshot.sh
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

escalator_ensure_packages "${ESCALATOR_BUILD_PACKAGES[@]}" "${ESCALATOR_TEST_PACKAGES[@]}"
escalator_build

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

QT_QPA_PLATFORM=xcb build/escalator &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "比例" | head -n 1) || true
if [[ -z $window ]]; then
    echo "screenshot.sh: the lesson window did not appear within 20 s" >&2
    exit 1
fi
sleep 1
import -window "$window" "$out"
echo "screenshot.sh: wrote $out"
