#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and runs them headless. Every figure is printed
# as mean, median, standard deviation and coefficient of variation over repeated runs, then the
# medians are checked against the budgets.
#
#   bash scripts/bench.sh                          # everything, 10 repetitions
#   REPETITIONS=20 bash scripts/bench.sh           # more repetitions of the timing benchmarks
#   bash scripts/bench.sh --benchmark_filter=Redraw  # further arguments go to every program
#
# Start-up runs 20 separate processes and the footprint 3 processes of 10000 repaints each,
# whatever REPETITIONS says, once for the program and once without the Messplatz. The sound
# benchmark runs on a PulseAudio null sink started for it. The JSON of every program is left in
# build/bench/results. The heaviest redraw is also timed beside the same diagram drawn by
# matplotlib (bench/matplotlib_redraw.py), with the ratio. The browser edition's figures
# (bench/web_bench.py in headless Chromium: first paint from disk, entry to repainted diagram,
# size of build/web/) come last, with their own budgets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# matplotlib only for the side-by-side redraw (bench/matplotlib_redraw.py); the tests need it not.
if ! dpkg-query -W -f='${Status}' python3-matplotlib 2>/dev/null | grep -q "install ok installed"; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        python3-matplotlib
fi
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
reps="${REPETITIONS:-10}"
build=build/bench
results="$build/results"

echo "== build (Release)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
mkdir -p "$results"

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
run() { # program [wrapper...]
    local program="$1"
    shift
    echo "== $program"
    "$@" "$build/bench/$program" --benchmark_repetitions="$reps" \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$results/$program.json" --benchmark_out_format=json "${arguments[@]}"
}
arguments=("$@")
for program in bench_model bench_measure bench_redraw bench_window bench_messplatz bench_startup \
    bench_export; do
    run "$program"
done
# The heaviest redraw beside the same diagram drawn by matplotlib, alternately on one processor.
echo "== the heaviest redraw against matplotlib (bench/matplotlib_redraw.py)"
/usr/bin/python3 bench/matplotlib_redraw.py --export "$build/export/kvantolab-export" \
    --bench "$build/bench/bench_redraw" --repetitions "$reps" --cpu "$(($(nproc) - 1))" \
    --json "$results/matplotlib_redraw.json"
# Sound through a PulseAudio server of its own with a null sink, as the sound test has it.
run bench_sound bash tests/messplatz/with_null_sink.sh

echo "== the browser edition in headless Chromium (bench/web_bench.py)"
bash scripts/web.sh --if-needed >/dev/null
web_failed=0
/usr/bin/python3 bench/web_bench.py build/web --json "$results/web_bench.json" || web_failed=1
# A slow device: Chromium's CPU four times slower (a low-cost Chromebook), and the first paint at
# six times.
/usr/bin/python3 bench/web_bench.py build/web --throttle 4 \
    --json "$results/web_bench_throttled.json" || web_failed=1
/usr/bin/python3 bench/web_bench.py build/web --throttle 6 --entries 0 \
    --json "$results/web_bench_first_paint_6x.json" || web_failed=1

if ! command -v jq >/dev/null; then
    echo "== budgets: jq is not installed; compare the medians above by hand"
    exit "$web_failed"
fi

# median and standard deviation of a field of one benchmark, in the unit it was reported in
figure() { # program name field aggregate
    jq -r --arg n "$2" --arg f "$3" --arg a "$4" \
        '.benchmarks[] | select(.run_name == $n and .aggregate_name == $a) | .[$f]' \
        "$results/$1.json" 2>/dev/null | head -n1
}
failed=0
check() { # label program name field limit unit
    local median spread verdict
    median="$(figure "$2" "$3" "$4" median)"
    spread="$(figure "$2" "$3" "$4" stddev)"
    if [ -z "$median" ] || [ "$median" = "null" ]; then
        printf '  %-48s not run\n' "$1"
        return
    fi
    verdict="$(awk -v m="$median" -v l="$5" 'BEGIN { print (m <= l) ? "ok" : "OVER" }')"
    [ "$verdict" = ok ] || failed=1
    printf '  %-48s median %10.3f %s  (sd %.3f)  budget %s %s  %s\n' \
        "$1" "$median" "$6" "$spread" "$5" "$6" "$verdict"
}
echo "== budgets (medians)"
check "ComputeSignals, M = 100" bench_model "ComputeSignals/M=100" real_time 150000 ns
check "full redraw, all views, grids, overdrive" bench_redraw \
    "Redraw/all_views+grids+overdrive" real_time 300 us
check "painting alone, all views, grids, overdrive" bench_redraw \
    "PaintOnly/all_views+grids+overdrive" real_time 150 us
check "full redraw, 4 kHz, 10 ms, all views, grids" bench_redraw \
    "Redraw/4kHz_10ms/all_views+grids" real_time 600 us
check "entry commit to repaint, start state" bench_window \
    "EntryCommit/start_state/f/manual_time" real_time 3000 us
check "entry commit to repaint, all views, overdrive" bench_window \
    "EntryCommit/all_views+overdrive/Uo/manual_time" real_time 1000 us
check "start-up to first paint" bench_startup \
    "StartUp/to_first_paint/iterations:1/repeats:20/manual_time" real_time 200 ms
check "peak resident size after 10000 repaints" bench_startup \
    "Footprint/repaints/10000/iterations:1/repeats:3/manual_time" hwm_end_MB 60 MB
check "peak resident growth, 1000 to 10000 repaints" bench_startup \
    "Footprint/repaints/10000/iterations:1/repeats:3/manual_time" hwm_growth_kB 0 kB
check "Messplatz update, N = 16 (CPU time)" bench_measure "StationUpdate/none/16" cpu_time 50 ms
check "Messplatz update, N = 16, dither (CPU time)" bench_measure "StationUpdate/triangular/16" \
    cpu_time 50 ms
check "main window change to Messplatz shown (S/N tab)" bench_messplatz \
    "MessplatzFollow/sn_table/manual_time" real_time 50 ms
check "main window change to Messplatz shown (spectrum)" bench_messplatz \
    "MessplatzFollow/spectrum/manual_time" real_time 50 ms
# Commits while the Messplatz computes; with an idle pause between commits (".../messplatz_open"
# against ".../paused", the same pause with the Messplatz closed) both pay for caches gone cold.
check "entry commit, all views, overdrive, Messplatz computing" bench_window \
    "EntryCommit/all_views+overdrive/Uo/messplatz_busy/manual_time" real_time 1000 us
check "click on play to sound handed to the server" bench_sound \
    "PlayLatency/ready/manual_time" real_time 100 ms
check "kvantolab-export, 2x PNG of the heaviest picture" bench_export \
    "Export/process/heaviest/png_scale2/real_time" real_time 100 ms
[ "$web_failed" -eq 0 ] || failed=1
exit "$failed"
