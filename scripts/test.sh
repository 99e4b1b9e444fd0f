#!/usr/bin/env bash
# Builds KVANTOLAB and runs every check: formatting, the whole test suite with warnings as
# errors, static analysis (of the page's modules too), the desktop integration and the Debian
# package, the test suite again under AddressSanitizer and UndefinedBehaviorSanitizer. The fuzzing
# corpora are replayed by ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/install-js-tools.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The sources of build/test's compile commands (the transform in double is WebAssembly's).
sources() {
    git ls-files 'model/*.cpp' 'measure/*.cpp' 'plot/*.cpp' 'layout/*.cpp' 'tables/*.cpp' 'figures/*.cpp' \
        'ui/*.cpp' 'export/*.cpp' 'tools/*.cpp' 'web/api/*.cpp' 'web/atlas/*.cpp' \
        'web/plots/*.cpp' | grep -vx 'measure/power_transform_double.cpp'
}

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# With the x87 reals in software, as WebAssembly has them.
echo "== the standard-C++ core alone: model, plot and layout without Qt, software x87 reals"
cmake -S . -B build/core -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVANTOLAB_WITH_QT=OFF \
    -DKVANTOLAB_WITH_MEASURE=OFF -DKVANTOLAB_SOFT_EXTENDED=ON -DKVANTOLAB_WERROR=ON >/dev/null
cmake --build build/core -j"$jobs"
if grep -qi 'qt6\|/qt' build/core/compile_commands.json; then
    echo "the core build has a Qt directory on an include path" >&2
    exit 1
fi
ctest --test-dir build/core --output-on-failure -j"$jobs"

echo "== build and tests"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVANTOLAB_WERROR=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

echo "== the numbers of the WebAssembly build against the desktop's"
bash scripts/web-diff.sh

echo "== the page's measuring station (WebAssembly, in its worker) against kvantolab-export's"
bash scripts/station-test.sh

echo "== the browser edition's diagram in Chromium against kvantolab-export's"
bash scripts/web-picture-test.sh build/test/export/kvantolab-export

echo "== the Messplatz's plots painted in WebAssembly against kvantolab-export's"
bash scripts/web-plots.sh build/test

echo "== the browser edition served over HTTP (scripts/web.sh --serve, through 127.0.0.1)"
/usr/bin/python3 tests/web/serve_test.py

echo "== static analysis"
# clang-tidy counts the warnings it suppresses in system headers; only its findings are shown.
sources | xargs -P"$jobs" -n4 clang-tidy -p build/test --quiet 2> >(grep -v 'warnings generated' >&2)
cppcheck --enable=warning,performance,portability --std=c++20 --language=c++ --inline-suppr \
    --quiet --error-exitcode=1 -I . --suppress=missingIncludeSystem \
    model measure plot layout tables figures ui export tools web/api web/atlas web/plots
# The page's modules: ESLint's recommended rules for ES modules in a browser (eslint.config.js).
npx --no eslint web/page web/station tests/station

echo "== desktop integration and package"
bash scripts/check-package.sh
bash scripts/check-desktop.sh build/test

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The glyph atlas is build/test's: make_atlas, which checks every text the diagram can show, takes
# six times as long under the sanitizers in a Debug build and makes the same file.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DKVANTOLAB_SANITIZE=ON -DKVANTOLAB_WERROR=ON \
    -DKVANTOLAB_GLYPH_ATLAS="$PWD/build/test/tools/window_font_atlas.cpp" >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan --output-on-failure -j"$jobs"
