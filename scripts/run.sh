#!/usr/bin/env bash
# Builds KVANTOLAB (installing what it needs first) and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "KVANTOLAB braucht einen grafischen Desktop (DISPLAY oder WAYLAND_DISPLAY ist nicht" \
        "gesetzt) - KVANTOLAB needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
bash scripts/install-deps.sh --run-only
echo "KVANTOLAB: building, the first time takes one to three minutes ..."
mkdir -p build
log=build/run.log
if ! cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKVANTOLAB_BUILD_BENCH=OFF >"$log" 2>&1; then
    cat "$log" >&2
    echo "KVANTOLAB: configuring the build failed (see above)." >&2
    exit 1
fi
if ! cmake --build build/release --target kvantolab -j"$(nproc)" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "KVANTOLAB: building failed (see above)." >&2
    exit 1
fi
echo "KVANTOLAB: starting"
exec build/release/ui/kvantolab
