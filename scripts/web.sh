#!/usr/bin/env bash
# Builds the browser edition into build/web/: index.html with the window font embedded, the
# licences of the font and of the measuring station's libraries, and kvantolab.js (the page's
# modules bundled with the core compiled to WebAssembly, the glyph atlas inside, and the
# station's Web Worker with its own module), the web app manifest with the icons rendered from
# dist/icons/ and the service worker sw.js that keeps the page offline where it is served: a
# folder of static files that works from disk and from any web server. CMake builds it, and only what a changed source needs: the desktop
# configuration build/web-tools makes the glyph atlas from the window font (its target
# window_font_atlas_source), the web configuration build/web-wasm (emscripten) the module and
# the page (its target kvantolab_page, web/edition/), and scripts/web-libs.sh the station's
# libraries FFTW and libsoxr from Debian's sources into build/web-libs/. Installs what it needs
# from Debian (emscripten; Qt and the window font for the atlas tool) and the page's JavaScript
# tools from npm (scripts/install-js-tools.sh).
#   bash scripts/web.sh                      build
#   bash scripts/web.sh --if-needed          the same (kept for old callers: CMake builds only
#                                            what a changed source needs)
#   bash scripts/web.sh --serve [--port N]   build, then serve at http://127.0.0.1:8080/
#   bash scripts/web.sh --serve --lan        ... on the machine's network addresses as well
# KVANTOLAB_JOBS=N sets the build's parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
tools=build/web-tools
web=build/web-wasm
out=build/web
jobs="${KVANTOLAB_JOBS:-$(nproc)}"

serve=()
while [ $# -gt 0 ]; do
    case "$1" in
        --if-needed) ;;
        --serve) serve+=(--dir "$out") ;;
        --lan) serve+=(--lan) ;;
        --port) [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }
                serve+=(--port "$2"); shift ;;
        *) echo "web.sh: unknown option $1 (--if-needed, --serve, --lan, --port N)" >&2; exit 2 ;;
    esac
    shift
done
if [ "${#serve[@]}" -gt 0 ] && [[ " ${serve[*]} " != *" --dir "* ]]; then
    echo "web.sh: --lan and --port go with --serve" >&2
    exit 2
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
needed=(emscripten nodejs fonts-wine build-essential cmake qt6-base-dev libgl-dev
        qt6-multimedia-dev libfftw3-dev libsoxr-dev libpng-dev pkg-config qt6-qpa-plugins
        nlohmann-json3-dev dpkg-dev patch librsvg2-bin libqrencode-dev)
missing=()
for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing ${missing[*]}"
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
bash scripts/install-js-tools.sh

# A build's output is shown when it fails.
log="build/web-build.log"
mkdir -p build
quiet() {
    "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "web.sh: $* failed" >&2; exit 1; }
}
# Debian's emscripten finds its node modules there.
export NODE_PATH=/usr/share/nodejs

# The glyph atlas: made from the window font as the desktop renders it, checked against that
# rendering for every text the diagram can show.
echo "the glyph atlas ($tools)"
quiet cmake -S . -B "$tools" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
quiet cmake --build "$tools" --target window_font_atlas_source -j"$jobs"

bash scripts/web-libs.sh

echo "the page ($web)"
quiet emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_WERROR=ON \
    -DKVANTOLAB_GLYPH_ATLAS="$root/$tools/tools/window_font_atlas.cpp" \
    -DKVANTOLAB_PAGE_DIR="$root/$out" -DKVANTOLAB_WITH_MEASURE=ON \
    -DKVANTOLAB_WEB_LIBS="$root/build/web-libs/prefix"
quiet cmake --build "$web" --target kvantolab_page -j"$jobs"

size=$(du -cb "$out"/* | tail -1 | cut -f1)
echo "build/web/: $(ls "$out" | tr '\n' ' ')($size bytes)"
echo "open $root/$out/index.html"
if [ "${#serve[@]}" -gt 0 ]; then
    exec /usr/bin/python3 scripts/web-serve.py "${serve[@]}"
fi
