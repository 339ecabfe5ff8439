#!/usr/bin/env bash
# Builds the game and plays it in the desktop host on the sample assets. Extra arguments go to the host
# (see its --help); without any, it plays scripts/demo.script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
sw_setup

build=$root/build
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "$(sw_jobs)" --target sizzlewick
if [ $# -eq 0 ]; then
    set -- --script "$root/scripts/demo.script"
fi
exec "$build/desktop/sizzlewick" --assets "$root/assets" "$@"
