#!/usr/bin/env bash
# Builds KVANTOLAB and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --run-only
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKVANTOLAB_BUILD_TESTS=OFF \
    -DKVANTOLAB_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target kvantolab -j"$(nproc)"
exec build/release/ui/kvantolab
