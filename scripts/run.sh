#!/usr/bin/env bash
# Sets up, builds and runs the game headless; extra arguments go to the runner.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/build.sh"
exec "$BUILD_DIR/game_headless" --data "$BUILD_DIR/data" "$@"
