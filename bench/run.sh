#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 the escalator lesson authors
#
# SPDX-License-Identifier: MIT

# Builds the benchmarks in Release (build-release/), runs the start-up, memory and ride
# probes of the lesson program and of the minimal window side by side on a private Xvfb,
# at one, two and three device pixels a pixel (Qt's scale factor), then the Google
# Benchmark program, and prints every figure against its target.
# A missed target is reported, not treated as an error; failing to run is.
#   bench/run.sh            7 start-ups of each program at each scale (RUNS=n to change),
#                           5 rides of each kind (RIDE_RUNS=n), 5 repetitions of each
#                           benchmark (BENCH_REPS=n)
#   SCALES="1 2 3"          the scales measured; the targets are for 1 and 3
#   ESCALATOR_XVFB_FIRST=n  the first X display number to try (scripts/xvfb.sh)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
exec </dev/null

RUNS=${RUNS:-7}
RIDE_RUNS=${RIDE_RUNS:-5}
BENCH_REPS=${BENCH_REPS:-5}
BUILD=build-release
BIN=$BUILD/bench

say() { printf 'bench/run.sh: %s\n' "$*" >&2; }

for tool in cmake Xvfb xauth xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        say "$tool is missing; ./test.sh (or scripts/setup.sh --test) installs it"
        exit 2
    fi
done

say "building in $BUILD (Release)"
mkdir -p "$BUILD"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DESCALATOR_BENCH=ON -DBUILD_TESTING=OFF \
    >"$BUILD/configure.log" 2>&1 || { cat "$BUILD/configure.log" >&2; exit 2; }
targets=$(cmake --build "$BUILD" --target help)
if [[ $targets != *bench_escalator* ]]; then
    say "Google Benchmark is missing; ./test.sh (or scripts/setup.sh --test) installs libbenchmark-dev"
    exit 2
fi
cmake --build "$BUILD" -j"$(nproc)" --target bench_escalator minimal_window \
    lesson_startup_probe minimal_startup_probe ride_probe minimal_ride_probe fair_floor_probe \
    zoom_memory_probe screen_first_frame escalator >/dev/null

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
WORK=$(mktemp -d "${TMPDIR:-/tmp}/escalator-bench.XXXXXX")
BUSY_PIDS=()
stop_busy() {
    local pid
    for pid in "${BUSY_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    BUSY_PIDS=()
}
QUOTA_GROUP=
cleanup() {
    stop_busy
    if declare -F quota_remove >/dev/null; then quota_remove; fi
    escalator_xvfb_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# Room for the window at three times its size (2553 x 1092).
ESCALATOR_XVFB_SCREEN=3840x2160x24 escalator_xvfb_start
# A private runtime folder, so Qt does not warn about a missing one.
export XDG_RUNTIME_DIR=$WORK/runtime QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)

# Median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The value of key=value in a probe's output file.
value() {
    sed -n "s/^$1=//p" "$2" | head -n 1
}

# Starts a start-up probe at scale $1 and appends "microseconds-to-first-frame peak-kB" to $3.
startup_run() {
    local scale=$1 probe=$2 file=$3 out=$WORK/out t0 t1
    t0=${EPOCHREALTIME/./}
    if ! QT_SCALE_FACTOR=$scale timeout 60 "$BIN/$probe" >"$out" 2>"$WORK/err"; then
        say "$probe at x$scale failed:"
        cat "$WORK/err" >&2
        exit 2
    fi
    t1=$(value first_frame_us "$out")
    echo "$((t1 - t0)) $(value peak_rss_kb "$out")" >>"$file"
}

# Starts the real program (escalator --scale $1) or the minimal window at scale $1, watched
# from the X server, and appends "microseconds-to-first-frame peak-kB" to $3. Each start
# of the program gets settings of its own, so no kept view carries over.
screen_startup_run() {
    local scale=$1 which=$2 file=$3 out=$WORK/out
    rm -rf "$WORK/settings" && mkdir "$WORK/settings"
    if [[ $which == escalator ]]; then
        set -- "$BUILD/escalator" --scale "$scale"
    else
        set -- env QT_SCALE_FACTOR="$scale" "$BIN/minimal_window"
    fi
    if ! XDG_CONFIG_HOME=$WORK/settings timeout 60 "$BIN/screen_first_frame" "$@" >"$out" 2>"$WORK/err"; then
        say "$which at x$scale failed to start:"
        cat "$WORK/err" >&2
        exit 2
    fi
    echo "$(($(value first_frame_us "$out") - $(value started_us "$out"))) $(value peak_rss_kb "$out")" >>"$file"
}

# Runs a ride probe at scale $2; appends "wall-us cpu-us" to $3.
ride_run() {
    local probe=$1 scale=$2 file=$3
    shift 3
    if ! QT_SCALE_FACTOR=$scale timeout 60 "$BIN/$probe" "$@" >"$WORK/out" 2>"$WORK/err"; then
        say "$probe $* at x$scale failed:"
        cat "$WORK/out" "$WORK/err" >&2
        exit 2
    fi
    echo "$(value ride_wall_us "$WORK/out") $(value ride_cpu_us "$WORK/out") $(value window_paints "$WORK/out") $(value table_cpu_us "$WORK/out")" >>"$file"
}

# $RUNS starts of each of two programs in turn with RUNNER (startup_run or
# screen_startup_run), each appending to its own FILE, after one unmeasured start of each
# so that both find their files in the page cache.
starts_in_turn() {  # starts_in_turn RUNNER SCALE FIRST FIRST-FILE SECOND SECOND-FILE
    local run=$1 scale=$2 first=$3 firstFile=$4 second=$5 secondFile=$6 i
    : >"$firstFile" && : >"$secondFile"
    "$run" "$scale" "$first" /dev/null
    "$run" "$scale" "$second" /dev/null
    for ((i = 0; i < RUNS; i++)); do
        if ((i % 2 == 0)); then
            "$run" "$scale" "$first" "$firstFile"
            "$run" "$scale" "$second" "$secondFile"
        else
            "$run" "$scale" "$second" "$secondFile"
            "$run" "$scale" "$first" "$firstFile"
        fi
    done
}

SCALES=${SCALES:-1 2 3}
# How the program hands its repaints to the X server at a scale where its screen reaches no
# more than that scale (app/platform/image_transfer.h), as the probes start by default.
transfer() {
    awk -v r="$1" 'BEGIN { print (r < 2.5) ? "connection" : "shared memory" }'
}
# The selections ridden: file name, the boxes ride_probe ticks, the name in the table.
SELECTIONS=(plain wl ll)
declare -A TICKS=([plain]="" [wl]="W -W numbers" [ll]="L -L numbers")
declare -A NAMED=([plain]="as started" [wl]="W, -W and numbers" [ll]="L, -L and numbers")

for scale in $SCALES; do
    say "x$scale: start-up and memory, $RUNS runs each, alternating"
    starts_in_turn startup_run "$scale" lesson_startup_probe "$WORK/lesson_$scale" \
        minimal_startup_probe "$WORK/minimal_$scale"

    # The fair floor's rectangles: what each repaint of one ride of each selection painted.
    say "x$scale: one recorded ride of each selection, for the fair floor"
    for sel in "${SELECTIONS[@]}"; do
        # shellcheck disable=SC2086 # the boxes are words of their own
        ride_run ride_probe "$scale" /dev/null --record-repaints "$WORK/repaints_${sel}_$scale" ${TICKS[$sel]}
    done
    say "x$scale: $RIDE_RUNS continuous rides of each selection, of the minimal window and of each fair floor, in turn"
    for sel in "${SELECTIONS[@]}"; do : >"$WORK/ride_${sel}_$scale" && : >"$WORK/fair_${sel}_$scale"; done
    : >"$WORK/ride_table_$scale" && : >"$WORK/ride_formulas_$scale"
    : >"$WORK/floor_$scale"
    for ((i = 0; i < RIDE_RUNS; i++)); do
        for sel in "${SELECTIONS[@]}"; do
            # shellcheck disable=SC2086 # the boxes are words of their own
            ride_run ride_probe "$scale" "$WORK/ride_${sel}_$scale" ${TICKS[$sel]}
            # Its fair floor replays that selection's recorded repaints and chooses the
            # transfer itself, as the program does.
            ride_run fair_floor_probe "$scale" "$WORK/fair_${sel}_$scale" "$WORK/repaints_${sel}_$scale"
        done
        # The floor hands its pictures over as the lesson program does at that scale:
        # over the connection up to twice the pixels, in shared memory beyond.
        if [[ $(transfer "$scale") == connection ]]; then
            QT_XCB_NO_MITSHM=1 ride_run minimal_ride_probe "$scale" "$WORK/floor_$scale"
        else
            ride_run minimal_ride_probe "$scale" "$WORK/floor_$scale"
        fi
        # The same ride with the table and graph open beside the lesson (Ctrl+G), with
        # and without its formulas.
        # shellcheck disable=SC2086 # the boxes are words of their own
        ride_run ride_probe "$scale" "$WORK/ride_table_$scale" --table ${TICKS[ll]}
        # shellcheck disable=SC2086
        ride_run ride_probe "$scale" "$WORK/ride_formulas_$scale" --table --formulas ${TICKS[ll]}
        if [[ $scale == 1 ]]; then
            # For reference: the same floor with Qt's own way of handing pictures over.
            ride_run minimal_ride_probe 1 "$WORK/floor_shm_1"
        fi
    done
done

# The real program's start, as a user starts it, against the minimal window, in turn.
for scale in 1 3; do
    say "x$scale: escalator --scale $scale and the minimal window, $RUNS starts each, in turn"
    starts_in_turn screen_startup_run "$scale" escalator "$WORK/real_$scale" \
        minimal "$WORK/real_minimal_$scale"
done

# Memory back at x1 after 20 zoom steps (x1 to x3 and back, twice) against a fresh x1 start,
# in turn.
say "$RUNS fresh starts and $RUNS starts with 20 zoom steps, in turn: resident memory back at x1"
: >"$WORK/zoom_rss_0" && : >"$WORK/zoom_rss_20"
for ((i = 0; i < RUNS; i++)); do
    for changes in 0 20; do
        if ! timeout 60 "$BIN/zoom_memory_probe" --changes "$changes" >"$WORK/out" 2>"$WORK/err"; then
            say "zoom_memory_probe --changes $changes failed:"
            cat "$WORK/err" >&2
            exit 2
        fi
        value rss_kb "$WORK/out" >>"$WORK/zoom_rss_$changes"
    done
done

# A slow school computer: the ride and the X server together under a CPU quota of an eighth
# of one processor (1 ms in every 8 ms), in a control group made here and removed at the
# end, in cgroup v2 where its cpu controller is on, else in v1's cpu hierarchy. Where
# neither can be written (no root, a container) the rows say so and nothing is measured.
quota_make() {
    local base
    for base in /sys/fs/cgroup /sys/fs/cgroup/unified; do
        if [[ -w $base && -f $base/cgroup.controllers ]] && grep -qw cpu "$base/cgroup.controllers" &&
            grep -qw cpu "$base/cgroup.subtree_control" 2>/dev/null; then
            QUOTA_GROUP=$base/escalator-bench-$$
            mkdir "$QUOTA_GROUP" 2>/dev/null && echo "1000 8000" >"$QUOTA_GROUP/cpu.max" 2>/dev/null && return 0
            rmdir "$QUOTA_GROUP" 2>/dev/null || true
        fi
    done
    base=/sys/fs/cgroup/cpu
    if [[ -w $base && -f $base/cpu.cfs_quota_us ]]; then
        QUOTA_GROUP=$base/escalator-bench-$$
        if mkdir "$QUOTA_GROUP" 2>/dev/null && echo 8000 >"$QUOTA_GROUP/cpu.cfs_period_us" &&
            echo 1000 >"$QUOTA_GROUP/cpu.cfs_quota_us"; then
            return 0
        fi
        rmdir "$QUOTA_GROUP" 2>/dev/null || true
    fi
    QUOTA_GROUP=
    return 1
}
quota_remove() {
    [[ -n $QUOTA_GROUP && -d $QUOTA_GROUP ]] || return 0
    local pid
    # Whatever is left in it (the X server) goes back where this script runs.
    while read -r pid; do
        echo "$pid" >"$(dirname "$QUOTA_GROUP")/cgroup.procs" 2>/dev/null || true
    done <"$QUOTA_GROUP/cgroup.procs"
    rmdir "$QUOTA_GROUP" 2>/dev/null || say "could not remove $QUOTA_GROUP"
    QUOTA_GROUP=
}
QUOTA_SCALES="1 3"
for scale in $QUOTA_SCALES; do : >"$WORK/ride_quota_$scale"; done
if quota_make; then
    say "$RIDE_RUNS rides with L, -L and numbers at x1 and x3 under an eighth-core quota ($QUOTA_GROUP)"
    echo "$ESCALATOR_XVFB_PID" >"$QUOTA_GROUP/cgroup.procs"
    for ((i = 0; i < RIDE_RUNS; i++)); do
        for scale in $QUOTA_SCALES; do
            # shellcheck disable=SC2016 # expanded by the inner shell
            if ! QT_SCALE_FACTOR=$scale timeout 120 sh -c 'echo $$ >"$1/cgroup.procs" && shift && exec "$@"' \
                sh "$QUOTA_GROUP" "$BIN/ride_probe" L -L numbers >"$WORK/out" 2>"$WORK/err"; then
                say "ride_probe under the quota at x$scale failed:"
                cat "$WORK/out" "$WORK/err" >&2
                exit 2
            fi
            echo "$(value ride_wall_us "$WORK/out") $(value ride_cpu_us "$WORK/out")" >>"$WORK/ride_quota_$scale"
        done
    done
    quota_remove
else
    say "no control group could be made here (cgroups not writable): the quota rides are left out"
fi

# A zoom step (Ctrl+plus) in the middle of the ride: the ride keeps its pace.
say "$RIDE_RUNS rides with L, -L and numbers at x1, zoomed a step 2.5 s in"
: >"$WORK/ride_zoom"
for ((i = 0; i < RIDE_RUNS; i++)); do
    ride_run ride_probe 1 "$WORK/ride_zoom" --zoom-mid-ride L -L numbers
done

# The two ways of handing repaints to the X server, each forced, at each scale, and a ride
# zoomed up from x1 on each: the whole cost of a ride, the program's CPU and the X
# server's (the private Xvfb's, read from /proc by the probe). The program chooses the way
# by the screen: over the connection where its full screen stays below x2.5 (1920 x 1080
# reaches x2.25), in shared memory where it reaches more, as this 3840 x 2160 one does.
path_run() {  # path_run SCALE FILE OPTION...
    local scale=$1 file=$2
    shift 2
    if ! QT_SCALE_FACTOR=$scale timeout 60 "$BIN/ride_probe" --x-server "$ESCALATOR_XVFB_PID" "$@" \
        L -L numbers >"$WORK/out" 2>"$WORK/err"; then
        say "ride_probe $* at x$scale failed:"
        cat "$WORK/out" "$WORK/err" >&2
        exit 2
    fi
    echo $(($(value ride_cpu_us "$WORK/out") + $(value xserver_cpu_us "$WORK/out"))) >>"$file"
}
say "$RIDE_RUNS rides with L, -L and numbers on each image path at each scale, and zoomed up from x1, in turn"
for scale in $SCALES; do
    : >"$WORK/path_connection_$scale" && : >"$WORK/path_shared_$scale"
    : >"$WORK/zoomed_connection_$scale" && : >"$WORK/zoomed_shared_$scale"
done
for ((i = 0; i < RIDE_RUNS; i++)); do
    for scale in $SCALES; do
        path_run "$scale" "$WORK/path_connection_$scale" --transfer connection
        path_run "$scale" "$WORK/path_shared_$scale" --transfer shared
        if [[ $scale != 1 ]]; then
            path_run 1 "$WORK/zoomed_connection_$scale" --zoom-to "$scale" --transfer connection
            path_run 1 "$WORK/zoomed_shared_$scale" --zoom-to "$scale" --transfer shared
        fi
    done
done

# Every core busy: a busy loop per processor, started here and ended by its pid.
cores=$(nproc)
say "$RIDE_RUNS rides with L, -L and numbers at x1 beside $cores busy loops"
for ((i = 0; i < cores; i++)); do
    (while :; do :; done) &
    BUSY_PIDS+=($!)
done
: >"$WORK/ride_busy"
for ((i = 0; i < RIDE_RUNS; i++)); do
    ride_run ride_probe 1 "$WORK/ride_busy" L -L numbers
done
stop_busy

say "Google Benchmark (offscreen platform), x1"
"$BIN/bench_escalator" --benchmark_repetitions="$BENCH_REPS" --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_out="$WORK/bench.json" \
    --benchmark_out_format=json
say "Google Benchmark (offscreen platform), x3: the frames with their repaint"
QT_SCALE_FACTOR=3 "$BIN/bench_escalator" --benchmark_filter='BM_FrameWithRepaint' \
    --benchmark_repetitions="$BENCH_REPS" --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_out="$WORK/bench3.json" \
    --benchmark_out_format=json
load_after=$(cut -d ' ' -f 1-3 /proc/loadavg)

# ---- The table ------------------------------------------------------------------------
col() { awk -v c="$2" '{ print $c }' "$1" | median; }

# Per-run ratios, then their median.
ratio_median() {
    awk -v f="$2" '{ print (f == "cpu") ? $2 / $1 : $1 / 5780000 }' "$1" | median
}

# From the benchmark's JSON (one field a line): the worst median frame time of
# BM_FrameWithRepaint, its selection, the pixels any selection repainted outside the
# changed regions, and the largest share of the window repainted in a frame.
frame_figures() {
    awk '
    function field(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /^ *"name":/ { name = field($0); t = unit = label = ""; outside = share = 0 }
    /^ *"real_time":/ { t = field($0) + 0 }
    /^ *"time_unit":/ { unit = field($0) }
    /^ *"label":/ { label = field($0) }
    /^ *"painted_outside_changed_px":/ { outside = field($0) + 0 }
    /^ *"painted_of_window":/ { share = field($0) + 0 }
    /^    }/ {
        if (name !~ /^BM_FrameWithRepaint\/[0-9]+(_median)?$/) next
        if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000
        if (t > worst) { worst = t; worstLabel = label }
        allOutside += outside
        if (share > most) most = share
    }
    END { printf "%.1f|%s|%d|%.3f\n", worst, worstLabel, allOutside, most }' "$1"
}
# The median of the L -L numbers frame after a ride's 10 ms rest, in microseconds.
rested() {
    awk '
    function field(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /^ *"name":/ { name = field($0); t = unit = "" }
    /^ *"real_time":/ { t = field($0) + 0 }
    /^ *"time_unit":/ { unit = field($0) }
    /^    }/ {
        if (name !~ /^BM_FrameWithRepaintAfterRest\/3\/[^_]*(_median)?$/) next
        if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000
        printf "%.0f\n", t
    }' "$1"
}
IFS='|' read -r frame_us frame_label frame_outside frame_share <<<"$(frame_figures "$WORK/bench.json")"
IFS='|' read -r frame3_us frame3_label frame3_outside _ <<<"$(frame_figures "$WORK/bench3.json")"
rested_us=$(rested "$WORK/bench.json")
rested3_us=$(rested "$WORK/bench3.json")

verdict() { awk -v r="$1" -v t="$2" -v op="$3" 'BEGIN { ok = (op == "le") ? r <= t : r < t; print ok ? "pass" : "MISSED" }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
ms() { awk -v v="$1" 'BEGIN { printf "%.1f ms", v / 1000 }'; }
mb() { awk -v v="$1" 'BEGIN { printf "%.1f MB", v / 1024 }'; }
fmt() { awk -v v="$1" 'BEGIN { printf "%.3f", v }'; }
div() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
# A recording's repaints, and the median repaint's rectangles and logical pixels.
rects() {
    local count rectangles pixels
    count=$(wc -l <"$1")
    rectangles=$(awk '{ print NF }' "$1" | median)
    pixels=$(awk '{ px = 0; for (i = 1; i <= NF; i++) { split($i, r, ","); px += r[3] * r[4] } print px }' "$1" | median)
    if ((rectangles == 1)); then rectangles="1 rectangle"; else rectangles="$rectangles rectangles"; fi
    echo "$count repaints, a median one $rectangles of $pixels logical px"
}
cpu_ms() { awk -v c="$1" -v w="$2" 'BEGIN { printf "%.0f ms", c * w / 1000 }'; }

echo
cpu_model=$(sed -n 's/^model name[[:space:]]*:[[:space:]]*//p' /proc/cpuinfo | head -n 1)
echo "Medians of $RUNS start-ups and $RIDE_RUNS rides each; $cores processors, ${cpu_model:-unknown CPU}; load average $load_before before, $load_after after."
echo
row figure measured target ratio result
row --- --- --- --- ---
floor1=
for scale in $SCALES; do
    floor=$(ratio_median "$WORK/floor_$scale" cpu)
    [[ $scale == 1 ]] && floor1=$floor
    worst_wall=0 worst_name=
    for sel in "${SELECTIONS[@]}"; do
        file=$WORK/ride_${sel}_$scale
        wall=$(ratio_median "$file" wall)
        if awk -v a="$wall" -v b="$worst_wall" 'BEGIN { exit !(a > b) }'; then
            worst_wall=$wall worst_name=${NAMED[$sel]}
            worst_ms=$(awk '{ print $1 }' "$file" | median)
        fi
        cpu=$(ratio_median "$file" cpu)
        ride_ms=$(awk '{ print $1 }' "$file" | median)
        name="ride ${NAMED[$sel]}, ×$scale: CPU ÷ wall"
        if [[ $scale == 1 ]]; then
            over=$(div "$cpu" "$floor1")
            row "$name ($(fmt "$cpu")), over the floor at ×1" "$(cpu_ms "$cpu" "$ride_ms")" "≤ 1.3" "$(fmt "$over")" "$(verdict "$over" 1.3 le)"
        elif [[ $scale == 3 && $sel == ll ]]; then
            row "$name" "$(cpu_ms "$cpu" "$ride_ms"), $(fmt "$(div "$cpu" "$floor")") × the floor at ×3" "≤ 0.10" "$(fmt "$cpu")" "$(verdict "$cpu" 0.10 le)"
        else
            row "$name" "$(cpu_ms "$cpu" "$ride_ms"), $(fmt "$(div "$cpu" "$floor")") × the floor at ×$scale" "" "$(fmt "$cpu")" "(reported)"
        fi
    done
    # The ride with the table and graph open (Ctrl+G): the CPU of what the ride made that
    # window do, over the ride's own, in the same run (a loaded machine's spread between
    # two rides is larger than the 5 % allowed); and the whole ride's CPU against the same
    # ride without it, measured in turn, for reference.
    without=$(col "$WORK/ride_ll_$scale" 2)
    for kind in table formulas; do
        file=$WORK/ride_${kind}_$scale
        share=$(awk '{ print $4 / $2 }' "$file" | median)
        with=$(col "$file" 2)
        [[ $kind == table ]] && what="table and graph open" || what="table and graph with its formulas open"
        row "ride ${NAMED[ll]}, ${what}, ×$scale: its CPU ÷ the ride's" \
            "$(ms "$(col "$file" 4)"); the ride $(ms "$with") against $(ms "$without") without" \
            "≤ 0.05" "$(fmt "$share")" "$(verdict "$share" 0.05 le)"
    done
    if [[ $(transfer "$scale") == connection ]]; then how="over the connection"; else how="in shared memory"; fi
    if [[ $scale == 1 || $scale == 3 ]]; then
        for sel in "${SELECTIONS[@]}"; do
            fair=$(ratio_median "$WORK/fair_${sel}_$scale" cpu)
            cpu=$(ratio_median "$WORK/ride_${sel}_$scale" cpu)
            over=$(div "$cpu" "$fair")
            row "ride ${NAMED[$sel]}, ×$scale: CPU ÷ wall ($(fmt "$cpu")) over the fair floor of the same selection and scale ($(fmt "$fair"))" "$(rects "$WORK/repaints_${sel}_$scale")" "≤ 1.5" "$(fmt "$over")" "$(verdict "$over" 1.5 le)"
        done
    fi
    for sel in "${SELECTIONS[@]}"; do
        row "fair floor at ×$scale, ${NAMED[$sel]}: minimal window with the lesson's background repainting the lesson's recorded rectangles at the same pace, $how, CPU ÷ wall" "" "" "$(fmt "$(ratio_median "$WORK/fair_${sel}_$scale" cpu)")" "(floor)"
    done
    row "floor at ×$scale: minimal window repainting a figure-sized square at the same pace, $how as the program does there, CPU ÷ wall" "" "" "$(fmt "$floor")" "(floor)"
    if [[ $scale == 1 ]]; then
        row "the same minimal window handing its pictures over as Qt does by default, CPU ÷ wall" "" "" "$(fmt "$(ratio_median "$WORK/floor_shm_1" cpu)")" "(for reference)"
    fi
    row "rides at ×$scale, wall ÷ 5.78 s, slowest selection ($worst_name)" "$(ms "$worst_ms")" "≤ 1.01" "$(fmt "$worst_wall")" "$(verdict "$worst_wall" 1.01 le)"
done
# Paint events a frame: the continuous ride has 578 frames.
paints_worst=$(cat "$WORK"/ride_*_[0-9] | awk '{ if ($3 / 578 > w) w = $3 / 578 } END { printf "%.3f", w }')
row "paint events of the window ÷ frames, every selection and scale, most of any ride" "" "≤ 1.00" "$paints_worst" "$(verdict "$paints_worst" 1.0 le)"
ll1=$(ratio_median "$WORK/ride_ll_1" cpu 2>/dev/null || echo 0)
if [[ -s $WORK/ride_ll_3 && -s $WORK/ride_ll_1 ]]; then
    ll3=$(ratio_median "$WORK/ride_ll_3" cpu)
    over1=$(div "$ll3" "$ll1")
    row "ride L, -L and numbers, CPU ÷ wall at ×3 ÷ the same at ×1" "$(fmt "$ll3") vs $(fmt "$ll1")" "≤ 1.5" "$(fmt "$over1")" "$(verdict "$over1" 1.5 le)"
fi
for scale in $QUOTA_SCALES; do
    if [[ -s $WORK/ride_quota_$scale ]]; then
        quota_wall=$(ratio_median "$WORK/ride_quota_$scale" wall)
        row "ride L, -L and numbers, ×$scale, under an eighth of a processor (X server too): wall ÷ 5.78 s" "$(ms "$(awk '{ print $1 }' "$WORK/ride_quota_$scale" | median)")" "≤ 1.01" "$(fmt "$quota_wall")" "$(verdict "$quota_wall" 1.01 le)"
    else
        row "ride L, -L and numbers, ×$scale, under an eighth of a processor (X server too): wall ÷ 5.78 s" "not measured: no writable control group" "≤ 1.01" "" "(not run)"
    fi
done
for scale in $SCALES; do
    for path in connection shared; do
        if [[ $path == connection ]]; then how="over the connection"; else how="in shared memory"; fi
        row "ride L, -L and numbers, ×$scale, repaints $how: program + X server CPU" "$(ms "$(median <"$WORK/path_${path}_$scale")")" "" "" "(reported)"
    done
done
for scale in $SCALES; do
    [[ $scale == 1 ]] && continue
    # On this screen every start takes shared memory, and so does the zoomed one.
    started=$(median <"$WORK/path_shared_$scale")
    zoomed=$(median <"$WORK/zoomed_shared_$scale")
    over=$(div "$zoomed" "$started")
    row "ride L, -L and numbers zoomed up from ×1 to ×$scale ÷ one started at ×$scale, on a screen whose full screen reaches ×2.5 or more (this one; shared memory): program + X server CPU" "$(ms "$zoomed") vs $(ms "$started")" "≤ 1.15" "$(fmt "$over")" "$(verdict "$over" 1.15 le)"
    started=$(median <"$WORK/path_connection_$scale")
    zoomed=$(median <"$WORK/zoomed_connection_$scale")
    over=$(div "$zoomed" "$started")
    if [[ $(transfer "$scale") == connection ]]; then
        # A zoom a smaller screen reaches (1920 x 1080: up to x2.25), where every start
        # goes over the connection.
        row "ride L, -L and numbers zoomed up from ×1 to ×$scale ÷ one started at ×$scale, on a screen whose full screen stays below ×2.5 (over the connection): program + X server CPU" "$(ms "$zoomed") vs $(ms "$started")" "≤ 1.15" "$(fmt "$over")" "$(verdict "$over" 1.15 le)"
    else
        # No screen that shows this zoom sends its repaints over the connection.
        row "ride L, -L and numbers zoomed up from ×1 to ×$scale ÷ one started at ×$scale, both over the connection (a way no screen showing ×$scale takes): program + X server CPU" "$(ms "$zoomed") vs $(ms "$started")" "" "$(fmt "$over")" "(reported)"
    fi
done
zoom_rss=$(div "$(median <"$WORK/zoom_rss_20")" "$(median <"$WORK/zoom_rss_0")")
row "resident memory at ×1 after 20 zoom steps ÷ a fresh ×1 start" "$(mb "$(median <"$WORK/zoom_rss_20")") vs $(mb "$(median <"$WORK/zoom_rss_0")")" "≤ 1.25" "$(fmt "$zoom_rss")" "$(verdict "$zoom_rss" 1.25 le)"
zoom_wall=$(ratio_median "$WORK/ride_zoom" wall)
row "ride L, -L and numbers from ×1, zoomed a step (Ctrl+plus) in its middle: wall ÷ 5.78 s" "$(ms "$(awk '{ print $1 }' "$WORK/ride_zoom" | median)")" "≤ 1.01" "$(fmt "$zoom_wall")" "$(verdict "$zoom_wall" 1.01 le)"
busy_wall=$(ratio_median "$WORK/ride_busy" wall)
busy_cpu=$(ratio_median "$WORK/ride_busy" cpu)
row "ride L, -L and numbers, ×1, with all $cores processors busy: wall ÷ 5.78 s" "$(ms "$(awk '{ print $1 }' "$WORK/ride_busy" | median)") (CPU ÷ wall $(fmt "$busy_cpu"))" "≤ 1.03" "$(fmt "$busy_wall")" "$(verdict "$busy_wall" 1.03 le)"
for scale in $SCALES; do
    lesson_us=$(col "$WORK/lesson_$scale" 1)
    minimal_us=$(col "$WORK/minimal_$scale" 1)
    lesson_kb=$(col "$WORK/lesson_$scale" 2)
    minimal_kb=$(col "$WORK/minimal_$scale" 2)
    start=$(div "$lesson_us" "$minimal_us")
    memory=$(div "$lesson_kb" "$minimal_kb")
    if [[ $scale == 1 ]]; then
        row "start-up to the first painted frame ÷ minimal window, ×1" "$(ms "$lesson_us") vs $(ms "$minimal_us")" "≤ 1.15" "$(fmt "$start")" "$(verdict "$start" 1.15 le)"
        row "peak resident memory ÷ minimal window, ×1" "$(mb "$lesson_kb") vs $(mb "$minimal_kb")" "≤ 1.2" "$(fmt "$memory")" "$(verdict "$memory" 1.2 le)"
    else
        row "start-up to the first painted frame ÷ minimal window, ×$scale" "$(ms "$lesson_us") vs $(ms "$minimal_us")" "" "$(fmt "$start")" "(reported)"
        row "peak resident memory ÷ minimal window, ×$scale" "$(mb "$lesson_kb") vs $(mb "$minimal_kb")" "" "$(fmt "$memory")" "(reported)"
    fi
done
for scale in 1 3; do
    real_us=$(col "$WORK/real_$scale" 1)
    real_minimal_us=$(col "$WORK/real_minimal_$scale" 1)
    real_kb=$(col "$WORK/real_$scale" 2)
    real_minimal_kb=$(col "$WORK/real_minimal_$scale" 2)
    start=$(div "$real_us" "$real_minimal_us")
    row "start-up of escalator --scale $scale to its first frame on the screen ÷ minimal window at ×$scale (watched from the X server)" "$(ms "$real_us") vs $(ms "$real_minimal_us")" "≤ 1.15" "$(fmt "$start")" "$(verdict "$start" 1.15 le)"
    row "peak resident memory of escalator --scale $scale ÷ minimal window at ×$scale" "$(mb "$real_kb") vs $(mb "$real_minimal_kb")" "" "$(fmt "$(div "$real_kb" "$real_minimal_kb")")" "(reported)"
done
row "one frame with its repaint, median, slowest selection ($frame_label), ×1" "$(awk -v v="$frame_us" 'BEGIN { printf "%.0f µs", v }')" "< 1 ms" "$(fmt "$(div "$frame_us" 1000)")" "$(verdict "$(div "$frame_us" 1000)" 1 lt)"
row "the same frame after a ride's 10 ms rest, L -L numbers, ×1 (caches cold, as in a ride)" "${rested_us:-?} µs" "" "" "(for reference)"
row "one frame with its repaint, median, slowest selection ($frame3_label), ×3" "$(awk -v v="$frame3_us" 'BEGIN { printf "%.0f µs", v }')" "" "" "(for reference)"
row "one frame with its repaint after a 10 ms rest, L -L numbers, ×3" "${rested3_us:-?} µs" "< 1 ms" "$(fmt "$(div "${rested3_us:-1000000}" 1000)")" "$(verdict "$(div "${rested3_us:-1000000}" 1000)" 1 lt)"
all_outside=$((frame_outside + frame3_outside))
row "pixels repainted outside the changed regions, all selections, whole ride, ×1 and ×3" "$all_outside px (a frame repaints at most $(awk -v v="$frame_share" 'BEGIN { printf "%.1f %%", v * 100 }') of the window)" "0" "" "$( ((all_outside == 0)) && echo pass || echo MISSED)"
