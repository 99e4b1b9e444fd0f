#!/usr/bin/env bash
# Builds the browser edition into build/web/: index.html with its stylesheet and the window font
# embedded, the font's licence, and kvantolab.js (the core compiled to WebAssembly with the module
# and the glyph atlas inside), a folder of static files that works from disk and from any web
# server.
# Installs what it needs from Debian (emscripten; Qt and the window font for the atlas tool).
#   bash scripts/web.sh                      build
#   bash scripts/web.sh --if-needed          build only when a source is newer than the last build
#   bash scripts/web.sh --serve [--port N]   build if needed, then serve at http://127.0.0.1:8080/
#   bash scripts/web.sh --serve --lan        ... on the machine's network addresses as well
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
tools=build/web-tools
out=build/web
font=/usr/share/wine/fonts/tahoma.ttf
licence=/usr/share/doc/fonts-wine/copyright
stamp="$tools/web.stamp"

if_needed=0
serve=()
while [ $# -gt 0 ]; do
    case "$1" in
        --if-needed) if_needed=1 ;;
        --serve) if_needed=1; serve+=(--dir "$out") ;;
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
serve_now() {
    [ "${#serve[@]}" -gt 0 ] || return 0
    exec /usr/bin/python3 scripts/web-serve.py "${serve[@]}"
}

# Up to date: every file there, and nothing that goes into them newer than the last build.
if [ "$if_needed" -eq 1 ] && [ -f "$stamp" ] && [ -f "$out/index.html" ] &&
   [ -f "$out/kvantolab.js" ] && [ -f "$out/tahoma.LICENSE.txt" ] &&
   [ -z "$(find model plot layout tables web scripts/web.sh "$font" "$licence" \
           -newer "$stamp" -print -quit)" ]; then
    echo "build/web/ is up to date"
    serve_now
    exit 0
fi
# The build's time is its start: a source saved while it runs makes the next one build again.
mkdir -p "$tools"
touch "$stamp.new"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
needed=(emscripten fonts-wine build-essential cmake qt6-base-dev libfftw3-dev libsoxr-dev
        libpng-dev pkg-config qt6-qpa-plugins)
missing=()
for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing ${missing[*]}"
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The glyph atlas: made from the window font as the desktop renders it, checked against that
# rendering for every text the diagram can show.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$tools" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
cmake --build "$tools" --target make_atlas -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$tools/tools/make_atlas" "$tools/window_font_atlas.cpp"

mkdir -p "$out"
exports=_kv_judge,_kv_judged_field_text,_kv_judged_message,_kv_set_selection,_kv_set_grids
exports+=,_kv_set_resolution_item,_kv_set_polarity,_kv_set_tmax_item,_kv_recompute,_kv_paint
exports+=,_kv_diagram_width,_kv_diagram_height,_kv_texts,_kv_layout_json
exports+=,_kv_judged_message_kind,_kv_message_title,_kv_window_title,_kv_diagram_accessible_name
exports+=,_kv_client_width,_kv_client_height,_kv_picture,_kv_picture_height,_kv_csv_tables,_kv_spreadsheet_file,_kv_download_length
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -I. \
    -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web \
    -sEXPORTED_FUNCTIONS="$exports" -sEXPORTED_RUNTIME_METHODS=cwrap,HEAPU8 \
    --post-js web/page/kvantolab-window.js --post-js web/page/kvantolab-names.js \
    --post-js web/page/kvantolab-guard.js --post-js web/page/kvantolab-page.js \
    --post-js web/page/kvantolab-scale.js --post-js web/page/kvantolab-device.js \
    --post-js web/page/kvantolab-downloads.js \
    model/*.cpp model/extended/*.cpp plot/*.cpp layout/*.cpp web/atlas/atlas_glyph_source.cpp \
    tables/csv_table.cpp tables/exact_number.cpp tables/option_choices.cpp \
    tables/spreadsheet_number.cpp tables/spreadsheet_table.cpp tables/table_cells.cpp \
    "$tools/window_font_atlas.cpp" web/api/api.cpp web/api/layout_json.cpp \
    web/api/api_downloads.cpp -o "$out/kvantolab.js"

python3 - "$font" web/page/index.html web/page/kvantolab.css "$out/index.html" <<'PY'
import base64, sys
font, template, sheet, target = sys.argv[1:]
page = open(template, encoding="utf-8").read()
link = '<link rel="stylesheet" href="kvantolab.css">\n'
assert link in page, "index.html does not link kvantolab.css"
page = page.replace(link, "<style>\n" + open(sheet, encoding="utf-8").read() + "</style>\n")
page = page.replace("@FONT_BASE64@", base64.b64encode(open(font, "rb").read()).decode())
open(target, "w", encoding="utf-8").write(page)
PY
cp "$licence" "$out/tahoma.LICENSE.txt"

size=$(du -cb "$out"/* | tail -1 | cut -f1)
echo "build/web/: $(ls "$out" | tr '\n' ' ')($size bytes)"
if [ "$size" -gt 2097152 ]; then
    echo "build/web/ is larger than 2 MB" >&2
    exit 1
fi
mv "$stamp.new" "$stamp"
echo "open $root/$out/index.html"
serve_now
