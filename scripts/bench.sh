#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI), then prints each median
# beside its ratio to a reference measured in the same run (scripts/bench_report.py)
# and the worst frames of a level in play; then runs the runner's main command
# (README's first command: two launches, every sample level played) under
# /usr/bin/time, printing its peak resident memory. BENCH_REPETITIONS (default
# 5) sets the repetitions whose median is reported.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-release}"
BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release
results="$(mktemp)"
report="$(mktemp)"
trap 'rm -f "$report" "$results"' EXIT
"$BUILD_DIR/game_bench" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true \
  --benchmark_out="$results" --benchmark_out_format=json "$@"
echo
python3 "$ROOT/scripts/bench_report.py" "$results"
echo
/usr/bin/time -f '%M %e' -o "$report" "$BUILD_DIR/game_headless" --data "$BUILD_DIR/data" --launches 2 --frames 120 \
  --road --all-levels --seed 7 >/dev/null 2>&1
read -r kilobytes seconds <"$report"
echo "main command (2 launches, every sample level): peak resident memory $((kilobytes / 1024)) MB" \
  "(${kilobytes} kB), ${seconds} s wall"
