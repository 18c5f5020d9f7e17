#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI), then the runner's main
# command (README's first command: two launches, every sample level played)
# under /usr/bin/time, printing its peak resident memory.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-release}"
BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release
"$BUILD_DIR/game_bench" "$@"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
/usr/bin/time -f '%M %e' -o "$report" "$BUILD_DIR/game_headless" --data "$BUILD_DIR/data" --launches 2 --frames 120 \
  --road --all-levels --seed 7 >/dev/null 2>&1
read -r kilobytes seconds <"$report"
echo "main command (2 launches, every sample level): peak resident memory $((kilobytes / 1024)) MB" \
  "(${kilobytes} kB), ${seconds} s wall"
