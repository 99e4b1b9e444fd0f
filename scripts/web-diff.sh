#!/usr/bin/env bash
# The differential test of the numbers: the model built for the desktop (x87 long double) and
# for WebAssembly (SoftExtended, run under node) recompute the same cases — the edge cases,
# random admissible parameter sets and random typed texts — and every number text, message and
# painted text must be equal, the values that no sine or logarithm reaches equal bit for bit, and
# the others within what a one-ulp difference of the sine carries (tests/diff/compare_dumps.cpp).
# Prints how many values differ in their last bits. The programs are targets of two CMake
# configurations (tests/diff/): model_dump and compare_dumps of a desktop one without Qt
# (build/web-diff/native), model_dump of the web configuration (build/web-wasm, shared with
# scripts/web.sh).
#   bash scripts/web-diff.sh [COUNT [SEED]]     COUNT random sets and texts (default 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-10000}"
seed="${2:-20261216}"
out=build/web-diff
native="$out/native"
web=build/web-wasm
jobs="$(nproc)"
mkdir -p "$out"
log="$out/build.log"
source scripts/web-node-tools.sh

echo "building the desktop dump and the comparison"
quiet cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_WITH_QT=OFF \
    -DKVANTOLAB_WITH_MEASURE=OFF -DKVANTOLAB_WERROR=ON
quiet cmake --build "$native" --target model_dump compare_dumps -j"$jobs"
echo "building the WebAssembly dump"
quiet emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_WERROR=ON
quiet cmake --build "$web" --target model_dump -j"$jobs"

"$native/tests/diff/model_dump" --cases "$count" "$seed" >"$out/cases.txt"
cases="$(wc -l <"$out/cases.txt")"
echo "comparing $cases cases ($count random parameter sets, $count random texts, the edge cases)"
# Into files (node keeps what a slower reader has not taken yet in memory), both at once.
"$native/tests/diff/model_dump" <"$out/cases.txt" >"$out/desktop.txt" &
desktop=$!
node "$web/tests/diff/model_dump.cjs" <"$out/cases.txt" >"$out/web.txt"
wait "$desktop"
"$native/tests/diff/compare_dumps" "$out/desktop.txt" "$out/web.txt" | tee "$out/report.txt"
rm -f "$out/desktop.txt" "$out/web.txt"
grep -q "^$cases cases," "$out/report.txt" || { echo "not every case was compared" >&2; exit 1; }
