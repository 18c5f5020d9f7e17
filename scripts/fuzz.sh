#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one: scripts/fuzz.sh NAME [SECONDS]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$ROOT/build-fuzz"
"$ROOT/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DBUILD_FUZZERS=ON -DBUILD_BENCHMARKS=OFF -DGAME_DEV_CONSOLE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "fuzz_$1"
mkdir -p "$BUILD_DIR/corpus-$1"
# fuzz/NAME.options: extra libFuzzer flags of one target (e.g. a larger -max_len).
OPTIONS=()
[ -f "$ROOT/fuzz/$1.options" ] && read -r -a OPTIONS <"$ROOT/fuzz/$1.options"
exec "$BUILD_DIR/fuzz_$1" -max_total_time="${2:-60}" "${OPTIONS[@]}" "$BUILD_DIR/corpus-$1" "$ROOT/fuzz/corpus/$1"
