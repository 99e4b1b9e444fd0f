#!/usr/bin/env bash
# The page's measuring station against the desktop's: the worker's script with its WebAssembly
# module (build/web-wasm, shared with scripts/web.sh) computes random parameter sets, compared
# with kvantolab-export's --sn-table, --spectrum and --wav and the texts the desktop's Messplatz
# shows (build/test, shared with scripts/test.sh) within the tolerances of
# tests/station/compare_test.mjs; and the worker's queue and the page's client, that an
# overtaken request is skipped and a late result dropped (tests/station/worker_queue_test.mjs).
# Prints the accuracy reached and the time of an update in the worker.
#   bash scripts/station-test.sh [SETS]      SETS random parameter sets (default 24)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
native=build/test
web=build/web-wasm
jobs="$(nproc)"
mkdir -p build
log=build/station-test.log
source scripts/web-node-tools.sh
echo "building kvantolab-export and the desktop's station dump ($native)"
quiet cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVANTOLAB_WERROR=ON
quiet cmake --build "$native" --target kvantolab-export station_json_dump -j"$jobs"
bash scripts/web-libs.sh
echo "building the station's worker ($web)"
quiet emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_WERROR=ON \
    -DKVANTOLAB_WITH_MEASURE=ON -DKVANTOLAB_WEB_LIBS="$root/build/web-libs/prefix"
quiet cmake --build "$web" --target kvantolab_station_worker -j"$jobs"

KVANTOLAB_EXPORT="$native/export/kvantolab-export" \
    KVANTOLAB_STATION_DUMP="$native/tests/station/station_json_dump" \
    KVANTOLAB_STATION_WORKER="$web/web/station/station-worker.txt" \
    KVANTOLAB_STATION_SETS="${1:-24}" \
    node --test tests/station/
