#!/usr/bin/env bash
# Installs what building, running and testing KVANTOLAB need on Debian 12. Idempotent: when
# every package is present it changes nothing and does not touch the network.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev libgl-dev
    fonts-wine
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev libmpfr-dev libgmp-dev
    clang-format clang-tidy cppcheck
)
if [ "${1:-}" = "--run-only" ]; then
    packages=(build-essential cmake qt6-base-dev libgl-dev fonts-wine)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
