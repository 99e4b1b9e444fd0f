#!/usr/bin/env bash
# Starts KVANTOLAB on a virtual X display with a private D-Bus session and the AT-SPI bus, and
# reads its window through AT-SPI as a screen reader does (scripts/atspi_tree.py), then opens the
# Messplatz with F9 and reads that too (scripts/atspi_messplatz.py).
# Usage: scripts/check-atspi.sh [path of the kvantolab binary]
set -euo pipefail
cd "$(dirname "$0")/.."
binary="$(realpath "${1:-build/test/ui/kvantolab}")"
export KVANTOLAB_BINARY="$binary"
# The session bus reports every service it starts; only other messages are shown.
exec 2> >(grep -v -E 'fd limit|ctivat|SpiRegistry daemon' >&2)
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    "$KVANTOLAB_BINARY" 2>/dev/null &
    program=$!
    status=0
    timeout 60 /usr/bin/python3 scripts/atspi_tree.py || status=$?
    if [ "$status" -eq 0 ]; then
        timeout 120 /usr/bin/python3 scripts/atspi_messplatz.py || status=$?
    fi
    kill "$program" "$launcher" 2>/dev/null || true
    wait 2>/dev/null || true
    exit "$status"
'
