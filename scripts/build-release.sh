#!/usr/bin/env bash
# The release build: no developer console. Builds the game's shared library and
# the runner into build-release/ (BUILD_DIR changes the folder, JOBS the parallel
# jobs); linking the library fails when a console symbol is in it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-release}"
"$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_DEV_CONSOLE=OFF \
  -DBUILD_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target bubblegame game_headless
