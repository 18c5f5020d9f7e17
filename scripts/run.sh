#!/usr/bin/env bash
# Sets up, builds and runs the game headless on the sample data. With no
# arguments: two launches of the app, then the catalogue and the first level's
# board; otherwise the arguments go to the runner.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/build.sh"
RUNNER="$BUILD_DIR/game_headless"
DATA="$BUILD_DIR/data"
if [ $# -gt 0 ]; then
  exec "$RUNNER" --data "$DATA" "$@"
fi
"$RUNNER" --data "$DATA" --launches 2 --frames 120 --road --all-levels --seed 7
"$RUNNER" --data "$DATA" --launches 1 --frames 60 --road --parallel-group 3
"$RUNNER" --data "$DATA" --list-levels
"$RUNNER" --data "$DATA" --print-level 0 --seed 7
