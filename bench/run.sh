#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/), runs the start-up, memory and ride
# probes of the lesson program and of the minimal window side by side on a private Xvfb,
# then the Google Benchmark program, and prints every figure against its target.
# A missed target is reported, not treated as an error; failing to run is.
#   bench/run.sh            7 runs of each probe (RUNS=n to change)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
exec </dev/null

RUNS=${RUNS:-7}
RIDE_RUNS=${RIDE_RUNS:-5}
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
    lesson_startup_probe minimal_startup_probe ride_probe minimal_ride_probe >/dev/null

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
WORK=$(mktemp -d "${TMPDIR:-/tmp}/escalator-bench.XXXXXX")
cleanup() {
    escalator_xvfb_stop
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
escalator_xvfb_start
# A private runtime folder, so Qt does not warn about a missing one.
export XDG_RUNTIME_DIR=$WORK/runtime QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The value of key=value in a probe's output file.
value() {
    sed -n "s/^$1=//p" "$2" | head -n 1
}

# Starts a start-up probe and appends "microseconds-to-first-frame peak-kB" to $2.
startup_run() {
    local out=$WORK/out t0 t1
    t0=${EPOCHREALTIME/./}
    if ! timeout 60 "$BIN/$1" >"$out" 2>"$WORK/err"; then
        say "$1 failed:"
        cat "$WORK/err" >&2
        exit 2
    fi
    t1=$(value first_frame_us "$out")
    echo "$((t1 - t0)) $(value peak_rss_kb "$out")" >>"$2"
}

say "start-up and memory: $RUNS runs each, alternating"
: >"$WORK/lesson" && : >"$WORK/minimal"
# One unmeasured start of each, so both find the files in the page cache.
startup_run lesson_startup_probe /dev/null
startup_run minimal_startup_probe /dev/null
for ((i = 0; i < RUNS; i++)); do
    if ((i % 2 == 0)); then
        startup_run lesson_startup_probe "$WORK/lesson"
        startup_run minimal_startup_probe "$WORK/minimal"
    else
        startup_run minimal_startup_probe "$WORK/minimal"
        startup_run lesson_startup_probe "$WORK/lesson"
    fi
done

# Runs a ride probe; appends "wall-us cpu-us" to $2.
ride_run() {
    local probe=$1 file=$2
    shift 2
    if ! timeout 60 "$BIN/$probe" "$@" >"$WORK/out" 2>"$WORK/err"; then
        say "$probe $* failed:"
        cat "$WORK/out" "$WORK/err" >&2
        exit 2
    fi
    echo "$(value ride_wall_us "$WORK/out") $(value ride_cpu_us "$WORK/out")" >>"$file"
}

say "rides: $RIDE_RUNS continuous rides as started, with L -L numbers, and of the minimal window"
: >"$WORK/ride" && : >"$WORK/ride_l" && : >"$WORK/ride_min" && : >"$WORK/ride_min_socket"
: >"$WORK/ride_zoom"
for ((i = 0; i < RIDE_RUNS; i++)); do
    ride_run ride_probe "$WORK/ride"
    ride_run ride_probe "$WORK/ride_l" L -L numbers
    ride_run ride_probe "$WORK/ride_zoom" --zoom-mid-ride L -L numbers
    ride_run minimal_ride_probe "$WORK/ride_min"
    # The floor again with pictures sent over the connection, as the lesson program does.
    QT_XCB_NO_MITSHM=1 ride_run minimal_ride_probe "$WORK/ride_min_socket"
done

say "Google Benchmark (offscreen platform)"
"$BIN/bench_escalator" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_out="$WORK/bench.json" \
    --benchmark_out_format=json

# ---- The table ------------------------------------------------------------------------
col() { awk -v c="$2" '{ print $c }' "$1" | median; }
lesson_us=$(col "$WORK/lesson" 1)
minimal_us=$(col "$WORK/minimal" 1)
lesson_kb=$(col "$WORK/lesson" 2)
minimal_kb=$(col "$WORK/minimal" 2)

# Per-run ratios, then their median.
ratio_median() {
    awk -v f="$2" '{ print (f == "cpu") ? $2 / $1 : $1 / 5780000 }' "$1" | median
}

# From the benchmark's JSON (one field a line): the worst median frame time of
# BM_FrameWithRepaint, its selection, the pixels any selection repainted outside the
# changed regions, and the largest share of the window repainted in a frame.
frame=$(awk '
    function field(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /^ *"name":/ { name = field($0); t = unit = label = ""; outside = share = 0 }
    /^ *"real_time":/ { t = field($0) + 0 }
    /^ *"time_unit":/ { unit = field($0) }
    /^ *"label":/ { label = field($0) }
    /^ *"painted_outside_changed_px":/ { outside = field($0) + 0 }
    /^ *"painted_of_window":/ { share = field($0) + 0 }
    /^    }/ {
        if (name !~ /^BM_FrameWithRepaint\/[0-9]+_median$/) next
        if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000
        if (t > worst) { worst = t; worstLabel = label }
        allOutside += outside
        if (share > most) most = share
    }
    END { printf "%.1f|%s|%d|%.3f\n", worst, worstLabel, allOutside, most }' "$WORK/bench.json")
IFS='|' read -r frame_us frame_label frame_outside frame_share <<<"$frame"
# The median of the L -L numbers frame after a ride's 10 ms rest, in microseconds.
rested_us=$(awk '
    function field(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /^ *"name":/ { name = field($0); t = unit = "" }
    /^ *"real_time":/ { t = field($0) + 0 }
    /^ *"time_unit":/ { unit = field($0) }
    /^    }/ {
        if (name !~ /^BM_FrameWithRepaintAfterRest\/3\/.*_median$/) next
        if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000
        printf "%.0f\n", t
    }' "$WORK/bench.json")

verdict() { awk -v r="$1" -v t="$2" -v op="$3" 'BEGIN { ok = (op == "le") ? r <= t : r < t; print ok ? "pass" : "MISSED" }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
ms() { awk -v v="$1" 'BEGIN { printf "%.1f ms", v / 1000 }'; }
mb() { awk -v v="$1" 'BEGIN { printf "%.1f MB", v / 1024 }'; }
fmt() { awk -v v="$1" 'BEGIN { printf "%.3f", v }'; }

wall=$(ratio_median "$WORK/ride" wall)
cpu=$(ratio_median "$WORK/ride" cpu)
wall_l=$(ratio_median "$WORK/ride_l" wall)
cpu_l=$(ratio_median "$WORK/ride_l" cpu)
cpu_min=$(ratio_median "$WORK/ride_min" cpu)
cpu_min_socket=$(ratio_median "$WORK/ride_min_socket" cpu)
over_floor=$(awk -v a="$cpu" -v b="$cpu_min_socket" 'BEGIN { print a / b }')
ride_ms=$(awk '{ print $1 }' "$WORK/ride" | median)
ride_l_ms=$(awk '{ print $1 }' "$WORK/ride_l" | median)
wall_zoom=$(ratio_median "$WORK/ride_zoom" wall)
ride_zoom_ms=$(awk '{ print $1 }' "$WORK/ride_zoom" | median)
start=$(awk -v a="$lesson_us" -v b="$minimal_us" 'BEGIN { print a / b }')
memory=$(awk -v a="$lesson_kb" -v b="$minimal_kb" 'BEGIN { print a / b }')
frame_ratio=$(awk -v t="$frame_us" 'BEGIN { print t / 1000 }')

echo
cpu_model=$(sed -n 's/^model name[[:space:]]*:[[:space:]]*//p' /proc/cpuinfo | head -n 1)
echo "Medians of $RUNS start-ups and $RIDE_RUNS rides each; $(nproc) processors, ${cpu_model:-unknown CPU}, load average $(cut -d ' ' -f 1-3 /proc/loadavg)."
echo
row figure measured target ratio result
row --- --- --- --- ---
row "continuous ride, wall time ÷ 5.78 s" "$(ms "$ride_ms")" "≤ 1.01" "$(fmt "$wall")" "$(verdict "$wall" 1.01 le)"
row "continuous ride, CPU time ÷ wall time" "$(awk -v c="$cpu" -v w="$ride_ms" 'BEGIN { printf "%.0f ms", c * w / 1000 }')" "≤ 0.03" "$(fmt "$cpu")" "$(verdict "$cpu" 0.03 le)"
row "the same ride with L, -L and numbers on, wall ÷ 5.78 s" "$(ms "$ride_l_ms")" "≤ 1.01" "$(fmt "$wall_l")" "$(verdict "$wall_l" 1.01 le)"
row "the same ride with L, -L and numbers on, CPU ÷ wall" "$(awk -v c="$cpu_l" -v w="$ride_l_ms" 'BEGIN { printf "%.0f ms", c * w / 1000 }')" "≤ 0.03" "$(fmt "$cpu_l")" "$(verdict "$cpu_l" 0.03 le)"
row "the same ride zoomed a step in its middle (Ctrl+plus), wall ÷ 5.78 s" "$(ms "$ride_zoom_ms")" "≤ 1.01" "$(fmt "$wall_zoom")" "$(verdict "$wall_zoom" 1.01 le)"
row "for reference: minimal window repainting a figure-sized square at the same pace, CPU ÷ wall" "" "" "$(fmt "$cpu_min")" "(floor)"
row "the same minimal window sending its pictures over the connection, as the lesson does, CPU ÷ wall" "" "" "$(fmt "$cpu_min_socket")" "(floor)"
row "continuous ride CPU ÷ wall, over that floor" "" "" "$(fmt "$over_floor")" "(for reference)"
row "start-up to the first painted frame ÷ minimal window" "$(ms "$lesson_us") vs $(ms "$minimal_us")" "≤ 1.15" "$(fmt "$start")" "$(verdict "$start" 1.15 le)"
row "peak resident memory ÷ minimal window" "$(mb "$lesson_kb") vs $(mb "$minimal_kb")" "≤ 1.2" "$(fmt "$memory")" "$(verdict "$memory" 1.2 le)"
row "one frame with its repaint, median, slowest selection ($frame_label)" "$(awk -v v="$frame_us" 'BEGIN { printf "%.0f µs", v }')" "< 1 ms" "$(fmt "$frame_ratio")" "$(verdict "$frame_ratio" 1 lt)"
row "the same frame after a ride's 10 ms rest, median (caches cold, as in a ride)" "${rested_us:-?} µs" "" "" "(for reference)"
row "pixels repainted outside the changed regions, all selections, whole ride" "$frame_outside px (a frame repaints at most $(awk -v v="$frame_share" 'BEGIN { printf "%.1f %%", v * 100 }') of the window)" "0" "" "$( ((frame_outside == 0)) && echo pass || echo MISSED)"
