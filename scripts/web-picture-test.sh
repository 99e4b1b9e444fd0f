#!/usr/bin/env bash
# The picture test of the browser edition: builds build/web/ (scripts/web.sh) and compares, in
# headless Chromium from Debian, the page's diagram with kvantolab-export's PNG for random
# parameter sets (tests/web/picture_test.py), and checks the controls built from the layout
# table: ids, places, an accepted and a refused entry (tests/web/window_test.py); the entry
# guard (tests/web/guard_test.py); the tab ring, the title and the accessible names
# (tests/web/ring_test.py); a click on a check box's or radio item's caption right after an
# entry (tests/web/lost_click_test.py); the scale and touch (tests/web/device_test.py); the
# downloads against kvantolab-export (tests/web/download_test.py); that the page requests nothing
# but its own files (tests/web/network_test.py); that it adds no global but kvantolab
# (tests/web/globals_test.py); that settings applied as a whole show what the window's own choice
# shows (tests/web/apply_test.py); the look of the controls against the desktop window rendered
# by grab_window (tests/web/look_test.py); the Messplatz: as a window, opened and closed, named,
# by keys, the main window unchanged (tests/web/messplatz_open_test.py), where it shows, by touch,
# moved (tests/web/messplatz_place_test.py), what it shows, plays and saves against
# kvantolab-export (tests/web/messplatz_measure_test.py), its station's requests and the
# sound (tests/web/messplatz_station_test.py), and its tab Abtastung against kvantolab-export
# (tests/web/messplatz_sampling_test.py).
#   bash scripts/web-picture-test.sh [KVANTOLAB_EXPORT [SETS [SEED]]]
# Without a kvantolab-export it builds one in build/web-tools.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${1:-}"
sets="${2:-200}"
seed="${3:-20261216}"
for p in chromium chromium-driver python3-selenium; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        { echo "$p is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
bash scripts/web.sh
if [ -z "$tool" ]; then
    cmake --build build/web-tools --target kvantolab-export -j2 >/dev/null
    tool=build/web-tools/export/kvantolab-export
fi
# Debian's python with Debian's Selenium, whatever python3 comes first on the path.
/usr/bin/python3 tests/web/picture_test.py "$tool" build/web/index.html "$sets" "$seed"
/usr/bin/python3 tests/web/window_test.py build/web/index.html
/usr/bin/python3 tests/web/guard_test.py build/web/index.html
/usr/bin/python3 tests/web/ring_test.py build/web/index.html
/usr/bin/python3 tests/web/lost_click_test.py build/web/index.html
/usr/bin/python3 tests/web/device_test.py build/web/index.html
/usr/bin/python3 tests/web/download_test.py "$tool" build/web/index.html
/usr/bin/python3 tests/web/network_test.py build/web/index.html
/usr/bin/python3 tests/web/globals_test.py build/web/index.html
/usr/bin/python3 tests/web/apply_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_open_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_place_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_measure_test.py "$tool" build/web/index.html
/usr/bin/python3 tests/web/messplatz_station_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_sampling_test.py "$tool" build/web/index.html
cmake --build build/web-tools --target grab_window -j2 >/dev/null
/usr/bin/python3 tests/web/look_test.py build/web-tools/tools/grab_window build/web/index.html
