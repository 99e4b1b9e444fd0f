#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and either
# replays their committed seed corpora or fuzzes them.
#
#   scripts/fuzz.sh                       replay fuzz/corpus/<target>/* through every target (CI)
#   scripts/fuzz.sh --runs 10000000       fuzz every target for that many executions
#   scripts/fuzz.sh --runs N --jobs 2     ... two targets at a time
#   scripts/fuzz.sh --runs N fuzz_entry_check fuzz_parse_number     only these targets
#   scripts/fuzz.sh --runs N -- -max_len=64                         extra libFuzzer options
#
# Fuzzing keeps its growing corpus in build/fuzz/work/<target>/ (the committed seeds are read,
# never written), crash inputs in build/fuzz/artifacts/<target>/ and the output in
# build/fuzz/logs/<target>.log; the final stats line of each target is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(fuzz_parse_number fuzz_number_text fuzz_entry_check fuzz_compute_signals
             fuzz_option_reader)
runs=""
jobs=1
targets=()
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
    --runs)
        runs="$2"
        shift 2
        ;;
    --jobs)
        jobs="$2"
        shift 2
        ;;
    --)
        shift
        extra=("$@")
        break
        ;;
    -h | --help)
        sed -n '2,15p' "$0"
        exit 0
        ;;
    fuzz_*)
        targets+=("$1")
        shift
        ;;
    *)
        echo "unknown argument: $1 (see --help)" >&2
        exit 2
        ;;
    esac
done
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

command -v clang++ >/dev/null || {
    echo "clang++ is needed (bash scripts/install-deps.sh installs it)" >&2
    exit 1
}

build=build/fuzz
echo "== build ($build)"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DKVANTOLAB_BUILD_FUZZ=ON \
    -DKVANTOLAB_WITH_QT=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

binary() { echo "$build/fuzz/$1"; }

if [ -z "$runs" ]; then
    failed=0
    for t in "${targets[@]}"; do
        seeds=(fuzz/corpus/"$t"/*)
        if "$(binary "$t")" "${extra[@]}" "${seeds[@]}" >"$build/replay-$t.log" 2>&1; then
            echo "== $t: ${#seeds[@]} seeds replayed, no finding"
        else
            echo "== $t: FAILED (log: $build/replay-$t.log)"
            tail -n 30 "$build/replay-$t.log"
            failed=1
        fi
    done
    exit "$failed"
fi

mkdir -p "$build/logs"
fuzz_one() {
    local t="$1"
    local work="$build/work/$t" artifacts="$build/artifacts/$t/" log="$build/logs/$t.log"
    local options=(-runs="$runs" -print_final_stats=1 -artifact_prefix="$artifacts")
    mkdir -p "$work" "$artifacts"
    [ -f "fuzz/dict/$t.dict" ] && options+=(-dict="fuzz/dict/$t.dict")
    local status=0
    "$(binary "$t")" "${options[@]}" "${extra[@]}" "$work" "fuzz/corpus/$t" >"$log" 2>&1 ||
        status=$?
    echo "$status" >"$build/logs/$t.status"
}

echo "== fuzzing ${targets[*]} for $runs executions each, $jobs at a time"
for t in "${targets[@]}"; do
    fuzz_one "$t" &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
done
wait

failed=0
for t in "${targets[@]}"; do
    log="$build/logs/$t.log"
    status="$(cat "$build/logs/$t.status")"
    stats="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)"
    done_line="$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true)"
    if [ "$status" -eq 0 ]; then
        echo "== $t: $done_line"
        echo "   $stats"
    elif grep -q 'run interrupted' "$log"; then
        echo "== $t: interrupted after $(grep -E 'number_of_executed_units' "$log" | awk '{print $2}') executions"
        failed=1
    else
        echo "== $t: FINDING (exit $status; log $log, inputs in $build/artifacts/$t/)"
        grep -A 6 -E 'fuzz check failed|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$log" |
            head -n 20 || true
        failed=1
    fi
done
exit "$failed"
