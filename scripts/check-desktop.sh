#!/usr/bin/env bash
# Checks KVANTOLAB on a real (virtual) X11 desktop: the window's title as the window manager
# reads it (_NET_WM_NAME and WM_NAME, nothing appended) and its window class against the
# desktop entry's StartupWMClass; the accessibility tree through AT-SPI; and the fixed colours
# and message boxes under the GTK platform theme with GTK's dark Adwaita theme.
# Usage: scripts/check-desktop.sh [build directory, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
fail() { echo "check-desktop: $*" >&2; exit 1; }

echo "-- title and window class under X11"
export KVANTOLAB_BINARY="$PWD/$build/ui/kvantolab"
export KVANTOLAB_TITLE="PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f * t + phi )      ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION 02.00 "
properties="$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    QT_QPA_PLATFORM=xcb "$KVANTOLAB_BINARY" 2>/dev/null &
    program=$!
    for _ in $(seq 50); do
        xprop -name "$KVANTOLAB_TITLE" WM_CLASS >/dev/null 2>&1 && break
        sleep 0.2
    done
    xprop -name "$KVANTOLAB_TITLE" _NET_WM_NAME WM_NAME WM_CLASS || true
    kill "$program"
')"
expect() { printf '%s\n' "$properties" | grep -Fqx "$1" || fail "expected $1 in: $properties"; }
expect "_NET_WM_NAME(UTF8_STRING) = \"$KVANTOLAB_TITLE\""
expect "WM_NAME(STRING) = \"$KVANTOLAB_TITLE\""
class="$(sed -n 's/^StartupWMClass=//p' dist/io.github.kvantolab.Kvantolab.desktop)"
expect "WM_CLASS(STRING) = \"kvantolab\", \"$class\""

echo "-- accessibility tree through AT-SPI"
bash scripts/check-atspi.sh "$KVANTOLAB_BINARY" | tail -n 1

echo "-- colours and message boxes under GTK's dark theme"
for test in theme_test desktop_test; do
    QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/ui/$test" -silent 2>/dev/null ||
        fail "$test under GTK's dark theme"
done
echo "desktop ok"
