#!/usr/bin/env bash
# Builds the measuring station's two libraries for WebAssembly into build/web-libs/prefix/ (static
# libraries and headers), from Debian's source packages of the versions the desktop links:
# FFTW 3.3.10 in double precision (fftw3 3.3.10-1) and libsoxr 0.1.3 (libsoxr 0.1.3-4, with
# web/station/libsoxr-wasm.patch). Their licence texts go to build/web-libs/licences/.
#
# The sources come through apt from the Debian suites this system's apt already uses: a private
# copy of its source lists with deb-src in place of deb, its own lists and cache in
# build/web-libs/apt/, nothing under /etc changed. apt checks the signature of the suites'
# Release files and, through them, the checksums of the downloaded files; the .dsc files must
# in addition have the checksums kept below, and dpkg-source checks the tarballs against their
# .dsc. Only code that passed these checks is built and run (by the page).
#
# Idempotent: a build whose stamp matches (versions, the patch and this script) is kept.
#   bash scripts/web-libs.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build/web-libs"
prefix="$out/prefix"
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6
patch_file="$root/web/station/libsoxr-wasm.patch"

fftw=fftw3_3.3.10-1
soxr=libsoxr_0.1.3-4
declare -A dsc_sha256=(
    [$fftw]=5c6a64c8047e33f122fb1eebd4316178e3da86da16de70da0527906adcf22924
    [$soxr]=ce1af0b2dda238ffb7ad2ccea606d132d4153a2bf1b63994fcebc7e0a8db8970
)

stamp_key="$(cat "$0" "$patch_file" | sha256sum | cut -d' ' -f1)"
stamp="$out/built.stamp"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_key" ] &&
    [ -f "$prefix/lib/libfftw3.a" ] && [ -f "$prefix/lib/libsoxr.a" ]; then
    echo "the station's libraries ($out): up to date"
    exit 0
fi
for tool in emcc emconfigure emmake emcmake apt-get dpkg-source sha256sum patch; do
    command -v "$tool" >/dev/null || { echo "web-libs.sh: $tool is missing (scripts/web.sh installs it)" >&2; exit 1; }
done
# Debian's emscripten finds its node modules there.
export NODE_PATH=/usr/share/nodejs

rm -rf "$out"
mkdir -p "$out/apt/lists/partial" "$out/apt/sources.list.d" "$out/apt/cache/archives/partial" \
    "$out/src" "$out/licences" "$prefix"
log="$out/build.log"
quiet() {
    "$@" >>"$log" 2>&1 || { tail -40 "$log" >&2; echo "web-libs.sh: $* failed (log: $log)" >&2; exit 1; }
}

# The system's suites as deb-src entries (deb822 files and one-line lists alike).
for list in /etc/apt/sources.list.d/*.sources; do
    if [ -f "$list" ]; then
        sed 's/^Types:.*/Types: deb-src/' "$list" >"$out/apt/sources.list.d/$(basename "$list")"
    fi
done
: >"$out/apt/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [ -f "$list" ]; then
        sed -n 's/^deb\(\s\)/deb-src\1/p' "$list" >>"$out/apt/sources.list"
    fi
done
apt_private=(-o Dir::Etc::SourceList="$out/apt/sources.list"
             -o Dir::Etc::SourceParts="$out/apt/sources.list.d"
             -o Dir::State::Lists="$out/apt/lists" -o Dir::Cache="$out/apt/cache"
             -o APT::Sandbox::User=root)
echo "fetching Debian's sources of $fftw and $soxr"
quiet apt-get "${apt_private[@]}" update
cd "$out/src"
quiet apt-get "${apt_private[@]}" source --download-only "fftw3=${fftw#*_}" "libsoxr=${soxr#*_}"
for package in "$fftw" "$soxr"; do
    echo "${dsc_sha256[$package]}  $package.dsc" | sha256sum -c --quiet - ||
        { echo "web-libs.sh: $package.dsc has not the checksum kept in this script" >&2; exit 1; }
    quiet dpkg-source -x "$package.dsc"
done

echo "building FFTW in double for WebAssembly"
cd "$out/src/fftw3-3.3.10"
# FFTW's config.sub does not know wasm32-emscripten; configure takes emcc for a 32-bit host.
quiet emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" --disable-fortran \
    --disable-shared --enable-static --disable-threads --disable-openmp --disable-doc CFLAGS=-O2
quiet emmake make -j"$jobs"
quiet emmake make install
cat COPYRIGHT COPYING >"$out/licences/fftw3.LICENSE.txt"

echo "building libsoxr for WebAssembly"
cd "$out/src/libsoxr-0.1.3"
quiet patch -p1 -i "$patch_file"
quiet emcmake cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF -DWITH_OPENMP=OFF \
    -DWITH_LSR_BINDINGS=OFF -DWITH_DEV_TRACE=OFF
quiet cmake --build build -j"$jobs"
quiet cmake --install build
cat LICENCE COPYING.LGPL >"$out/licences/libsoxr.LICENSE.txt"

echo "$stamp_key" >"$stamp"
echo "the station's libraries: $prefix/lib/libfftw3.a, $prefix/lib/libsoxr.a"
