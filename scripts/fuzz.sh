#!/usr/bin/env bash
# Builds the configuration-table fuzz target with clang (libFuzzer + AddressSanitizer) in its own build
# folder and runs it on a seed corpus made from the sample tables.
# Usage: scripts/fuzz.sh [seconds=30] [build-dir=build-fuzz]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
sw_setup
seconds=${1:-30}
build=${2:-$root/build-fuzz}
jobs=$(sw_jobs)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSW_BUILD_FUZZ=ON -DSW_BUILD_BENCH=OFF \
    -DSW_SANITIZE=address -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" -j "$jobs" --target table_reader_fuzz

# One seed per sample table: its name on the first line, the file after it.
seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
for file in "$root"/assets/res/AllRes/Data/*.json; do
    name=$(basename "$file" .json)
    { printf '%s\n' "$name"; cat "$file"; } >"$seeds/$name"
done

# New finds go to the corpus folder, which is kept between runs; the seeds stay as they are.
exec "$build/fuzz/table_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "$seeds"
