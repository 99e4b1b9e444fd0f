#!/usr/bin/env bash
# Renders the program's PNG icons (48 and 256 pixels) from its SVG icon. The PNGs are kept in the
# repository, so building needs no SVG renderer; run this after changing the SVG and commit the
# result. With --check it renders into a temporary directory and fails when a kept PNG differs.
set -euo pipefail
cd "$(dirname "$0")/.."
icons=dist/icons
id=io.github.kvantolab.Kvantolab
out="$icons"
if [ "${1:-}" = "--check" ]; then
    out="$(mktemp -d)"
    trap 'rm -rf "$out"' EXIT
fi
for size in 48 256; do
    mkdir -p "$out/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$icons/$id.svg" -o "$out/${size}x${size}/$id.png"
    if [ "$out" != "$icons" ] && ! cmp -s "$out/${size}x${size}/$id.png" "$icons/${size}x${size}/$id.png"; then
        echo "$icons/${size}x${size}/$id.png is not the rendering of $icons/$id.svg:" \
            "run scripts/render-icons.sh" >&2
        exit 1
    fi
done
