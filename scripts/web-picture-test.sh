#!/usr/bin/env bash
# The picture test of the browser edition: builds build/web/ (scripts/web.sh) and compares, in
# headless Chromium from Debian, the page's diagram with kvantolab-export's PNG for random
# parameter sets (tests/web/picture_test.py), and checks the controls built from the layout
# table: ids, places, an accepted and a refused entry (tests/web/window_test.py); the entry
# guard (tests/web/guard_test.py); the tab ring, the title and the accessible names
# (tests/web/ring_test.py); a click on a check box's or radio item's caption right after an
# entry (tests/web/lost_click_test.py); the scale and touch (tests/web/device_test.py); the
# phone held upright: the controls in one column, each whole on the page and high enough for a
# finger, the texts, the tab ring and the guard's refusals as in the window, turned to landscape
# the whole window again (tests/web/phone_test.py); the downloads against kvantolab-export
# (tests/web/download_test.py); that the page requests nothing
# but its own files (tests/web/network_test.py); that it adds no global but kvantolab
# (tests/web/globals_test.py); that settings applied as a whole show what the window's own choice
# shows (tests/web/apply_test.py); the look of the controls against the desktop window rendered
# by grab_window (tests/web/look_test.py); the Messplatz: as a window, opened and closed, named,
# by keys, the main window unchanged (tests/web/messplatz_open_test.py), where it shows, by touch,
# moved (tests/web/messplatz_place_test.py), what it shows, plays and saves against
# kvantolab-export (tests/web/messplatz_measure_test.py), its station's requests and the
# sound (tests/web/messplatz_station_test.py), its tab Abtastung against kvantolab-export
# (tests/web/messplatz_sampling_test.py); the settings as a link: a table of links against
# kvantolab-export's options and messages, "Link kopieren", the QR codes read back by zbarimg,
# the lesson examples (tests/web/link_test.py); served, the page installable, offline after one
# visit and new within two (tests/web/offline_test.py); its Content-Security-Policy
# (tests/web/policy_test.py); axe-core over the window, the menus and the message box
# (tests/web/axe_test.py).
#   bash scripts/web-picture-test.sh [KVANTOLAB_EXPORT [SETS [SEED]]]
# Without a kvantolab-export it builds one in build/web-tools.
set -euo pipefail
cd "$(dirname "$0")/.."
tool="${1:-}"
sets="${2:-200}"
seed="${3:-20261216}"
for p in chromium chromium-driver python3-selenium zbar-tools; do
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
/usr/bin/python3 tests/web/phone_test.py build/web/index.html
/usr/bin/python3 tests/web/download_test.py "$tool" build/web/index.html
/usr/bin/python3 tests/web/network_test.py build/web/index.html
/usr/bin/python3 tests/web/globals_test.py build/web/index.html
/usr/bin/python3 tests/web/apply_test.py build/web/index.html
/usr/bin/python3 tests/web/link_test.py "$tool" build/web/index.html
/usr/bin/python3 tests/web/messplatz_open_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_place_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_measure_test.py "$tool" build/web/index.html
/usr/bin/python3 tests/web/messplatz_station_test.py build/web/index.html
/usr/bin/python3 tests/web/messplatz_sampling_test.py "$tool" build/web/index.html
/usr/bin/python3 tests/web/offline_test.py build/web/index.html
/usr/bin/python3 tests/web/policy_test.py build/web/index.html
/usr/bin/python3 tests/web/axe_test.py build/web/index.html
cmake --build build/web-tools --target grab_window -j2 >/dev/null
/usr/bin/python3 tests/web/look_test.py build/web-tools/tools/grab_window build/web/index.html

# The main ones again in Debian's firefox-esr, driven headless through its WebDriver BiDi
# (tests/web/bidi_driver.py, KVANTOLAB_BROWSER=firefox): the picture, the controls, the guard and
# the ring, the caption clicks, the downloads, the globals, the settings applied, the links and
# QR codes, axe-core's findings, the Messplatz as
# a window, what it shows (on the screen too), plays (through a PulseAudio null sink of its own)
# and saves, and its tab Abtastung.
for p in firefox-esr python3-websocket; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        { echo "$p is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
echo "the page in Firefox"
in_firefox() { KVANTOLAB_BROWSER=firefox /usr/bin/python3 "$@"; }
in_firefox tests/web/picture_test.py "$tool" build/web/index.html "$sets" "$seed"
in_firefox tests/web/window_test.py build/web/index.html
in_firefox tests/web/guard_test.py build/web/index.html
in_firefox tests/web/ring_test.py build/web/index.html
in_firefox tests/web/lost_click_test.py build/web/index.html
in_firefox tests/web/download_test.py "$tool" build/web/index.html
in_firefox tests/web/globals_test.py build/web/index.html
in_firefox tests/web/apply_test.py build/web/index.html
in_firefox tests/web/link_test.py "$tool" build/web/index.html
in_firefox tests/web/axe_test.py build/web/index.html
in_firefox tests/web/messplatz_open_test.py build/web/index.html
KVANTOLAB_BROWSER=firefox bash tests/messplatz/with_null_sink.sh \
    /usr/bin/python3 tests/web/messplatz_measure_test.py "$tool" build/web/index.html
KVANTOLAB_BROWSER=firefox bash tests/messplatz/with_null_sink.sh \
    /usr/bin/python3 tests/web/messplatz_sampling_test.py "$tool" build/web/index.html
