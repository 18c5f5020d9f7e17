#!/usr/bin/env bash
# Sets up, builds the runner and its sample data (nothing else) and runs the game
# headless on that data. With no arguments: two launches of the app, then the
# catalogue and the first level's board; otherwise the arguments go to the
# runner. The runner's report goes to stdout; the set-up and the build print on
# stderr, and so do the runner's errors.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
BUILD_TARGETS="game_headless sample_data" "$ROOT/scripts/build.sh" >&2
RUNNER="$BUILD_DIR/game_headless"
DATA="$BUILD_DIR/data"
if [ $# -gt 0 ]; then
  exec "$RUNNER" --data "$DATA" "$@"
fi
"$RUNNER" --data "$DATA" --launches 2 --frames 120 --road --all-levels --seed 7
"$RUNNER" --data "$DATA" --launches 1 --frames 60 --road --parallel-group 3
"$RUNNER" --data "$DATA" --list-levels
"$RUNNER" --data "$DATA" --print-level 1 --seed 7
