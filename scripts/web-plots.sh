#!/usr/bin/env bash
# The Messplatz's two plots in the browser edition against kvantolab-export's, pixel for pixel:
# for random parameter sets (each kind of dither, resolutions from 2 to 24 bits, frequencies of
# whole periods and between, signals inside the range and overdriven) the desktop's station
# measures (station_result_dump, with kvantolab-export's options), the plots' C interface
# compiled for WebAssembly paints from that measurement under node, and each plot at scale 1 and
# 2 must equal kvantolab-export --sn-plot / --spectrum-plot --scale 1 / 2 in every pixel
# (tests/web_plots/plots_test.mjs). It proves that the plots' painting and texts in WebAssembly
# equal the desktop's for the same results. Prints how many pixels were compared and differ.
# The programs are targets of two CMake configurations (tests/web_plots/): kvantolab-export and
# station_result_dump of a desktop one with the tests, plots_node_module of the web
# configuration (build/web-wasm, made by scripts/web.sh with the glyph atlas).
#   bash scripts/web-plots.sh [DESKTOP_BUILD [SETS [SEED]]]
# DESKTOP_BUILD: a desktop configuration with the tests (scripts/test.sh gives build/test);
# without one build/web-plots/native is configured.
set -euo pipefail
cd "$(dirname "$0")/.."
desktop="${1:-}"
sets="${2:-36}"
seed="${3:-20261216}"
out=build/web-plots
web=build/web-wasm
jobs="$(nproc)"
mkdir -p "$out"
log="$out/build.log"
source scripts/web-node-tools.sh

if [ -z "$desktop" ]; then
    desktop="$out/native"
    quiet cmake -S . -B "$desktop" -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_WERROR=ON
fi
echo "building kvantolab-export and the station's measurement ($desktop)"
quiet cmake --build "$desktop" --target kvantolab-export station_result_dump -j"$jobs"
# The glyph atlas and the web configuration, as the page is built.
bash scripts/web.sh
echo "building the plots' C interface for node ($web)"
quiet cmake --build "$web" --target plots_node_module -j"$jobs"

QT_QPA_PLATFORM=offscreen node tests/web_plots/plots_test.mjs \
    "$desktop/export/kvantolab-export" "$desktop/tests/web_plots/station_result_dump" \
    "$web/tests/web_plots/plots-module.cjs" "$sets" "$seed" "$out/work" | tee "$out/report.txt"
