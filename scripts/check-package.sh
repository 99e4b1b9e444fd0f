#!/usr/bin/env bash
# Checks what a school installs: the desktop entry (without even a hint), the metainfo, the
# manual page, the changelog and the icons; `cmake --install` into a temporary prefix (its file
# list against dist/installed-files.txt); the Debian package (control fields, contents with the
# browser edition of build/web/, lintian without an error or a warning); and the program
# installed from the package into a temporary root, which starts headless, and without any
# display ends with one line and status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
id=io.github.kvantolab.Kvantolab
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }
# desktop-file-validate ends with status 0 after a hint; a hint fails here too.
validate_desktop() {
    local output
    output="$(desktop-file-validate "$1" 2>&1)" || fail "desktop entry $1: $output"
    [ -z "$output" ] || fail "desktop entry $1: $output"
}
version="$(sed -n 's/^project(kvantolab VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

echo "-- desktop entry, metainfo, manual page, changelog, icons"
validate_desktop "dist/$id.desktop"
appstreamcli validate --no-net "dist/$id.metainfo.xml"
for manual in dist/kvantolab.1 export/kvantolab-export.1; do
    warnings="$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$manual" 2>&1)"
    [ -z "$warnings" ] || fail "manual page $manual: $warnings"
done
changelog_version="$(dpkg-parsechangelog -l dist/changelog -S Version)" ||
    fail "dist/changelog: not in Debian's changelog format"
[ "$changelog_version" = "$version" ] ||
    fail "dist/changelog: latest entry $changelog_version, project $version"
bash scripts/render-icons.sh --check

echo "-- cmake --install into a temporary prefix"
cmake -S . -B build/test >/dev/null
cmake --build build/test --target kvantolab kvantolab-export kvantolab_manual \
    kvantolab_export_manual kvantolab_changelog -j"$(nproc)" >/dev/null
cmake --install build/test --prefix "$scratch/prefix" >/dev/null
(cd "$scratch/prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) \
    >"$scratch/installed.txt"
LC_ALL=C sort dist/installed-files.txt >"$scratch/expected.txt"
diff -u "$scratch/expected.txt" "$scratch/installed.txt" || fail "cmake --install: other files"
validate_desktop "$scratch/prefix/share/applications/$id.desktop"

echo "-- Debian package"
deb="$(bash scripts/package.sh | tail -n 1)"
dpkg-deb -I "$deb" >"$scratch/info.txt"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kvantolab ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), project $version"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
field Maintainer | grep -Eq '^[^<]+ <[^>]+@[^>]+>$' || fail "Maintainer: $(field Maintainer)"
# Whole fields in variables: a reader that stops early would end the writer with SIGPIPE.
description="$(field Description)"
[[ "${description%%$'\n'*}" == *'A/D converter'* ]] || fail "Description: $description"
depends="$(field Depends)"
for dependency in fonts-wine qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libc6; do
    tr ',' '\n' <<<"$depends" | grep -Eq "^ *$dependency( |$)" ||
        fail "Depends lacks $dependency: $depends"
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort \
    >"$scratch/packaged.txt"
# The package holds the browser edition as well (scripts/package.sh builds it with emscripten).
web_files=(index.html kvantolab.js tahoma.LICENSE.txt fftw3.LICENSE.txt libsoxr.LICENSE.txt
           qrcode.LICENSE.txt dijkstrajs.LICENSE.txt kvantolab.webmanifest sw.js icon-192.png
           icon-512.png apple-touch-icon.png)
{ cat "$scratch/expected.txt"; printf 'share/kvantolab/web/%s\n' "${web_files[@]}"; } |
    LC_ALL=C sort >"$scratch/expected-package.txt"
diff -u "$scratch/expected-package.txt" "$scratch/packaged.txt" || fail "package: other files"
# Informational tags are shown but pass; an error or a warning fails. (Lintian remarks on
# running as root on stderr; that line is dropped.)
lintian --fail-on error,warning "$deb" 2> >(grep -v 'root privileges' >&2) ||
    fail "lintian found an error or a warning in $deb"

echo "-- the program from the package, in a temporary root"
dpkg -x "$deb" "$scratch/root"
for file in "${web_files[@]}"; do
    cmp -s "$scratch/root/usr/share/kvantolab/web/$file" "build/web/$file" ||
        fail "the package's browser edition: $file differs from build/web/$file"
done
program="$scratch/root/usr/bin/kvantolab"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status instead of running"
status=0
output="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)" || status=$?
[ "$status" -eq 1 ] || fail "without a display: status $status"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "without a display: $output"
printf '%s\n' "$output" | grep -q 'grafischer Desktop' || fail "without a display: $output"
echo "package ok: $deb"
