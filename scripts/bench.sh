#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of CI).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-release}"
BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release
exec "$BUILD_DIR/game_bench" "$@"
