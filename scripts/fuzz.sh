#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer) in their own build folder and runs each
# on a seed corpus made from the sample assets: the configuration-table reader, the layout reader and the
# settings file.
# Usage: scripts/fuzz.sh [seconds per target=30] [build-dir=build-fuzz]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
sw_setup
seconds=${1:-30}
build=${2:-$root/build-fuzz}
jobs=$(sw_jobs)
targets=(table_reader_fuzz layout_reader_fuzz settings_fuzz)

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSW_BUILD_FUZZ=ON -DSW_BUILD_BENCH=OFF \
    -DSW_SANITIZE=address -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Seeds per target, remade each run; new finds go to the corpus folders, which are kept between runs.
for target in "${targets[@]}"; do
    rm -rf "$build/fuzz-seeds/$target"
    mkdir -p "$build/fuzz-seeds/$target" "$build/fuzz-corpus/$target"
done
# A table seed is its name on the first line, the file after it.
for file in "$root"/assets/res/AllRes/Data/*.json; do
    name=$(basename "$file" .json)
    { printf '%s\n' "$name"; cat "$file"; } >"$build/fuzz-seeds/table_reader_fuzz/$name"
done
n=0
while IFS= read -r -d '' file; do
    cp "$file" "$build/fuzz-seeds/layout_reader_fuzz/layout-$((n += 1))"
done < <(find "$root/assets" -name '*.csb.json' -print0)
printf '{"isfirstload": false, "maxlv": 102, "music": 0.5, "x": "text"}' \
    >"$build/fuzz-seeds/settings_fuzz/settings"
printf '{}' >"$build/fuzz-seeds/settings_fuzz/empty"

for target in "${targets[@]}"; do
    echo "== $target ($seconds s)"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$build/fuzz-corpus/$target" "$build/fuzz-seeds/$target"
done
