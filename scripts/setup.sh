#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine. Sourced by test.sh and run.sh.
set -euo pipefail

SW_PACKAGES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev rapidjson-dev
             libsqlite3-dev libcurl4-openssl-dev openjdk-17-jdk-headless clang libclang-rt-14-dev python3)

sw_missing_packages() {
    local missing=()
    for p in "${SW_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

sw_setup() {
    local missing
    missing=$(sw_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        exit 1
    fi
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

sw_jobs() { nproc 2>/dev/null || echo 4; }
