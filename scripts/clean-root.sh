#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Tries the README's two commands as a new user would, on a machine that has nothing yet:
# makes a clean Debian root of the release given (bookworm, Debian 12, by default; or
# trixie, Debian 13) from Debian's packages (mmdebstrap), clones this checkout's HEAD into
# it and runs there
#   ./run.sh    on an Xvfb this script starts on the host (its socket bound into the
#               root); passes when the lesson window shows and ends when 終了 is clicked
#   ./run.sh    once more, as a second start does it
#   ./test.sh   everything, with the Xvfb that test.sh starts for itself (its further
#               builds as ESCALATOR_EXTRA_CHECKS names them, when set)
# and prints one line per command: passed or failed, and its time. With --package it
# runs scripts/check-package.sh there instead of ./test.sh (the package built, its
# headless tests, lintian, the installed program's autopkgtest, a second build compared).
#   scripts/clean-root.sh [--package] [bookworm | trixie]
# as root; installs mmdebstrap and the X tools if missing.
# Exit status: 0 when every command passed, 1 when one failed, 3 when no clean root could be
# made here at all (mmdebstrap or a mount refused: the machine, not the project).
# CLEAN_ROOT_LOGS=DIR keeps every command's output in DIR; otherwise a failed command's
# last lines are printed. Whatever happens, the script ends the processes it started (by
# their ids), unmounts what it mounted and removes the root.
set -euo pipefail
exec </dev/null
cd "$(dirname "${BASH_SOURCE[0]}")/.."

ESCALATOR_SCRIPT=clean-root.sh
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh

SUITE=bookworm
PACKAGE=0
usage() {
    echo "usage: scripts/clean-root.sh [--package] [bookworm | trixie]" >&2
    exit 64
}
for argument in "$@"; do
    case $argument in
    --package) PACKAGE=1 ;;
    bookworm | trixie) SUITE=$argument ;;
    *) usage ;;
    esac
done
MIRROR=http://deb.debian.org/debian
SECURITY=http://deb.debian.org/debian-security
WINDOW_TITLE=比例と反比例
FIRST_RUN_LIMIT=3600  # seconds for run.sh's first run: packages, then the build
# The middle of the 終了 button in the window (it ends the program as a teacher would).
END_BUTTON_X=44
END_BUTTON_Y=124

if ((EUID != 0)); then
    echo "clean-root.sh: run it as root (it makes a root file system and mounts into it)" >&2
    exit 2
fi
escalator_ensure_packages mmdebstrap git xvfb xauth xdotool x11-utils

work=$(mktemp -d "${TMPDIR:-/tmp}/escalator-clean-root.XXXXXX")
root=$work/root
logs=${CLEAN_ROOT_LOGS:-$work/logs}
mkdir -p "$logs"
mounts=()   # mount points in the order they were made
group=      # the process group of the command running in the root
failures=0

say() { printf 'clean-root.sh: %s\n' "$*" >&2; }

mount_in_root() {  # mount_in_root TARGET MOUNT-ARGUMENTS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounts+=("$target")
}

# Ends a process group this script started: TERM, then KILL after 10 s.
end_group() {
    local leader=$1 n
    kill -TERM -- "-$leader" 2>/dev/null || return 0
    for ((n = 0; n < 100; n++)); do
        kill -0 -- "-$leader" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "-$leader" 2>/dev/null || true
    wait "$leader" 2>/dev/null || true
}

# Processes still running inside the root (a daemon a test left behind): by their ids.
end_root_processes() {
    local proc pid
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        [[ $(readlink "$proc/root" 2>/dev/null) == "$root" ]] && kill -KILL "$pid" 2>/dev/null
    done
    sleep 0.5
}

cleanup() {
    local status=$? i
    trap - EXIT INT TERM
    if [[ -n $group ]]; then
        end_group "$group"
        group=
    fi
    [[ -d $root ]] && end_root_processes
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
    done
    escalator_xvfb_stop
    # Never remove files through a mount that is still there (/dev, the X socket folder).
    if grep -q " $work/" /proc/mounts; then
        say "left $work in place: something is still mounted below it"
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

report() {  # report NAME STATUS SECONDS [NOTE]
    local line
    line="$1: $2 in $(duration "$3")${4:+ ($4)}"
    printf '%s\n' "$line"
    if [[ $2 != passed ]]; then
        failures=$((failures + 1))
    fi
}

show_log_tail() {
    [[ -n ${CLEAN_ROOT_LOGS:-} ]] && return 0
    say "last lines of $(basename "$1"):"
    tail -n 40 "$1" >&2
}

# What apt said it would fetch ("Need to get 123 MB of archives."), summed over its runs.
downloaded() {
    { grep -o 'Need to get [0-9.,]* [kMG]B' "$1" || true; } | awk '
        { n = $4; gsub(",", "", n); u = $5
          total += n * (u == "kB" ? 0.001 : u == "GB" ? 1000 : 1) }
        END { if (NR) printf "apt downloaded %.0f MB", total }'
}

# Runs a command in the root as its own process group, as root with a plain environment.
start_in_root() {  # start_in_root LOG COMMAND [ENV=VALUE...]
    local log=$1 command=$2
    shift 2
    setsid chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        /root/escalator/"$command" >"$log" 2>&1 &
    group=$!
}

finish_in_root() {  # waits for the command; its exit status
    local status=0
    wait "$group" || status=$?
    group=
    return $status
}

# ---- The root -----------------------------------------------------------------------
start=$SECONDS
if mmdebstrap --variant=apt "$SUITE" "$root" \
    "deb $MIRROR $SUITE main" "deb $MIRROR $SUITE-updates main" \
    "deb $SECURITY $SUITE-security main" >"$logs/mmdebstrap.log" 2>&1; then
    report "mmdebstrap --variant=apt $SUITE" passed $((SECONDS - start))
else
    report "mmdebstrap --variant=apt $SUITE" failed $((SECONDS - start))
    show_log_tail "$logs/mmdebstrap.log"
    exit 3
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p /tmp/.X11-unix
if ! { mount_in_root /proc -t proc proc &&
    mount_in_root /sys -t sysfs sysfs &&
    mount_in_root /dev --bind /dev &&
    mount_in_root /dev/pts --bind /dev/pts &&
    mount_in_root /dev/shm -t tmpfs -o mode=1777 tmpfs &&
    mount_in_root /tmp/.X11-unix --bind /tmp/.X11-unix; }; then
    say "this machine does not allow the mounts a clean root needs"
    exit 3
fi

git clone --quiet --no-checkout . "$root/root/escalator"
git -C "$root/root/escalator" checkout --quiet -b clean-root "$(git rev-parse HEAD)"

# ---- ./run.sh, twice ----------------------------------------------------------------
escalator_xvfb_start
cp "$XAUTHORITY" "$root/root/.Xauthority"

run_sh() {  # run_sh NAME LOG SECONDS-TO-WAIT: shows the window, then clicks 終了
    local name=$1 log=$2 limit=$3 window='' status=0 begin=$SECONDS shown
    start_in_root "$log" run.sh DISPLAY="$DISPLAY" XAUTHORITY=/root/.Xauthority
    while kill -0 "$group" 2>/dev/null && ((SECONDS - begin < limit)); do
        window=$(xdotool search --onlyvisible --name "$WINDOW_TITLE" 2>/dev/null | head -n 1) &&
            [[ -n $window ]] && break
        sleep 1
    done
    shown=$((SECONDS - begin))
    if [[ -z $window ]]; then
        end_group "$group"
        finish_in_root || true
        report "$name" failed "$shown" "no lesson window"
        show_log_tail "$log"
        return 0
    fi
    sleep 2  # the first frame, before the click
    xdotool mousemove --window "$window" "$END_BUTTON_X" "$END_BUTTON_Y" click 1
    local deadline=$((SECONDS + 15))
    while kill -0 "$group" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
    if kill -0 "$group" 2>/dev/null; then
        end_group "$group"
        finish_in_root || true
        report "$name" failed "$shown" "window shown, but 終了 did not end the program"
        return 0
    fi
    finish_in_root || status=$?
    if ((status != 0)); then
        report "$name" failed "$shown" "window shown; exit status $status after 終了"
        show_log_tail "$log"
        return 0
    fi
    local note fetched
    note="window shown after that, closed with 終了"
    fetched=$(downloaded "$log")
    report "$name" passed "$shown" "$note${fetched:+; $fetched}"
}
run_sh ./run.sh "$logs/run.log" "$FIRST_RUN_LIMIT"
run_sh "./run.sh (again)" "$logs/run-again.log" 120
escalator_xvfb_stop

# ---- ./test.sh, or the package --------------------------------------------------------
if ((PACKAGE)); then
    name=scripts/check-package.sh log=$logs/package.log
else
    name=./test.sh log=$logs/test.log
fi
start=$SECONDS
# test.sh's share of the further builds, when the caller names one.
start_in_root "$log" "$name" ${ESCALATOR_EXTRA_CHECKS+"ESCALATOR_EXTRA_CHECKS=$ESCALATOR_EXTRA_CHECKS"}
if finish_in_root; then
    if ((PACKAGE)); then
        summary=$(grep -c ': passed in ' "$log" || true)
        summary="$summary checks passed"
    else
        summary=$(grep -E 'tests passed' "$log" | tail -n 1)
    fi
    fetched=$(downloaded "$log")
    report "$name" passed $((SECONDS - start)) "$summary${fetched:+; $fetched}"
else
    report "$name" failed $((SECONDS - start))
    show_log_tail "$log"
fi
((PACKAGE)) && { grep -E ': (passed|failed) in ' "$log" | sed 's/^/  /' || true; }

((failures == 0))
