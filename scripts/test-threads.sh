#!/usr/bin/env bash
# Builds the test rooms whose code crosses threads (scheduler, HTTP and
# downloads, level updates, the Java side) with ThreadSanitizer into
# build-tsan/ and runs them; any race report fails. Run it when code that
# crosses threads changes (not part of CI: TSan needs its own build).
#
#   scripts/test-threads.sh                  the threaded rooms
#   scripts/test-threads.sh ROOM [ARGS...]   one room, ARGS go to gtest
#
# TSAN_BUILD_DIR overrides the build folder.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${TSAN_BUILD_DIR:-$ROOT/build-tsan}"
ROOMS=(engine_core engine_io leveldata platform)
FLAGS="-fsanitize=thread -fno-omit-frame-pointer"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"

"$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_BENCHMARKS=OFF -DGAME_DEV_CONSOLE=ON \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" >/dev/null

if [ $# -gt 0 ]; then
  ROOMS=("$1")
  shift
  [ -d "$ROOT/tests/${ROOMS[0]}" ] || { echo "test-threads: no test room tests/${ROOMS[0]}" >&2; exit 2; }
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${ROOMS[@]/#/test_}"
cd "$BUILD_DIR"
status=0
for room in "${ROOMS[@]}"; do
  echo "== test_$room (ThreadSanitizer)"
  "./test_$room" "$@" || status=1
done
exit "$status"
