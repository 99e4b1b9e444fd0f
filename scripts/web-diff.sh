#!/usr/bin/env bash
# The differential test of the numbers: the model built for the desktop (x87 long double) and
# for WebAssembly (SoftExtended, run under node) recompute the same cases — the edge cases,
# random admissible parameter sets and random typed texts — and every number text, message and
# painted text must be equal, the values that no sine or logarithm reaches equal bit for bit, and
# the others within what a one-ulp difference of the sine carries (tests/diff/compare_dumps.cpp).
# Prints how many values differ in their last bits.
#   bash scripts/web-diff.sh [COUNT [SEED]]     COUNT random sets and texts (default 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-10000}"
seed="${2:-20261216}"
out=build/web-diff
mkdir -p "$out"
export NODE_PATH=/usr/share/nodejs
for tool in em++ node g++; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

core=(model/*.cpp plot/*.cpp)
dump=(tests/diff/case_dump.cpp tests/diff/case_generator.cpp tests/diff/recording_canvas.cpp
      tests/diff/model_dump.cpp)
flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -I.)
launcher=()
command -v ccache >/dev/null && launcher=(ccache)

echo "building the desktop dump and the comparison"
"${launcher[@]}" g++ "${flags[@]}" "${core[@]}" "${dump[@]}" -o "$out/model_dump"
"${launcher[@]}" g++ "${flags[@]}" tests/diff/compare_dumps.cpp -o "$out/compare_dumps"
echo "building the WebAssembly dump"
em++ "${flags[@]}" -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 --pre-js tests/diff/node_stdin.js \
    "${core[@]}" model/extended/*.cpp "${dump[@]}" -o "$out/model_dump.js"

"$out/model_dump" --cases "$count" "$seed" >"$out/cases.txt"
cases="$(wc -l <"$out/cases.txt")"
echo "comparing $cases cases ($count random parameter sets, $count random texts, the edge cases)"
# Into files (node keeps what a slower reader has not taken yet in memory), both at once.
"$out/model_dump" <"$out/cases.txt" >"$out/desktop.txt" &
desktop=$!
node "$out/model_dump.js" <"$out/cases.txt" >"$out/web.txt"
wait "$desktop"
"$out/compare_dumps" "$out/desktop.txt" "$out/web.txt" | tee "$out/report.txt"
rm -f "$out/desktop.txt" "$out/web.txt"
grep -q "^$cases cases," "$out/report.txt" || { echo "not every case was compared" >&2; exit 1; }
