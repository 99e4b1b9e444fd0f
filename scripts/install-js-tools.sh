#!/usr/bin/env bash
# Installs the page's JavaScript tools, pinned in package-lock.json (esbuild, which the web
# configuration bundles the page with; ESLint, which scripts/test.sh checks the page's modules
# with), into node_modules/ with `npm ci`: when node_modules/ is missing or older than the lock
# file. Nothing is fetched when they are there. npm itself comes from Debian if it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v npm >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing npm"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
fi
# npm ci writes node_modules/.package-lock.json when it has installed everything.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    echo "Installing the page's JavaScript tools (npm ci)"
    npm ci --no-audit --no-fund --loglevel=error
fi
