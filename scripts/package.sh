#!/usr/bin/env bash
# Builds the Debian package of KVANTOLAB (build/package/kvantolab_<version>_<arch>.deb) from a
# Release build. Installs what building needs first, like scripts/run.sh. Prints the package's
# path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run-only
mkdir -p build
# The browser edition goes in when emscripten is there (scripts/install-deps.sh installs it),
# built first: CMake builds again whatever a changed source goes into, and nothing else.
web=""
if command -v em++ >/dev/null; then
    echo "Building the browser edition where a source has changed ..." >&2
    bash scripts/web.sh >build/package-web.log 2>&1 ||
        { cat build/package-web.log >&2; exit 1; }
    web="$PWD/build/web"
else
    echo "No emscripten (em++): the package holds no browser edition" >&2
fi
echo "Building the Release version (the first time takes one to three minutes) ..." >&2
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKVANTOLAB_BUILD_BENCH=OFF -DKVANTOLAB_WEB_DIR="$web" >build/package.log 2>&1 ||
    { cat build/package.log >&2; exit 1; }
cmake --build build/package -j"$(nproc)" >>build/package.log 2>&1 ||
    { cat build/package.log >&2; exit 1; }
rm -f build/package/kvantolab_*.deb
(cd build/package && cpack -G DEB >>../package.log 2>&1) || { cat build/package.log >&2; exit 1; }
ls "$PWD"/build/package/kvantolab_*.deb
