#!/usr/bin/env bash
# Builds the library and its tests for 64-bit ARM Linux and runs them under qemu-user, as ctest's emulator.
# Usage: scripts/test-arm64.sh [build-dir] [extra cmake args...]
# Sets up the machine as test.sh does, with Debian's cross compiler and the arm64 multiarch packages.
# The JVM tests are left out: the build machine's VM cannot load the target's libraries.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
sw_setup

SW_PACKAGES=(g++-aarch64-linux-gnu qemu-user libstdc++6:arm64 libsqlite3-dev:arm64 libcurl4-openssl-dev:arm64
             libgtest-dev:arm64 libgmock-dev:arm64)
missing=$(sw_missing_packages)
if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y $missing" >&2
        exit 1
    fi
    dpkg --print-foreign-architectures | grep -qx arm64 || dpkg --add-architecture arm64
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

build=${1:-$root/build-arm64}
shift || true
cmake -S "$root" -B "$build" --toolchain "$root/cmake/aarch64-linux-gnu.cmake" -DSW_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" -j "$(sw_jobs)"
cd "$build"
ctest --output-on-failure -j "$(sw_jobs)" --timeout 300
