#!/usr/bin/env bash
# Builds the suite with AddressSanitizer + UndefinedBehaviorSanitizer (leaks
# detected, every report fatal) into build-asan/ and runs it.
#
#   scripts/test-sanitizers.sh                  whole suite (ctest, corpus replays included)
#   scripts/test-sanitizers.sh ROOM [ARGS...]   one test room, tests/ROOM (ARGS go to gtest,
#                                               e.g. --gtest_filter='Weak*')
#   scripts/test-sanitizers.sh NAME             one fuzz corpus replay, fuzz/NAME.cpp
#
# ASAN_BUILD_DIR overrides the build folder.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${ASAN_BUILD_DIR:-$ROOT/build-asan}"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

USER_ASAN_OPTIONS="${ASAN_OPTIONS:-}"
# halt_on_error + exitcode: any report ends the process with a failure.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}"

"$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null

if [ $# -eq 0 ]; then
  cmake --build "$BUILD_DIR" -j"$(nproc)"
  cd "$BUILD_DIR"
  exec ctest --output-on-failure -j"$(nproc)" --timeout 180
fi

name="$1"
shift
if [ -d "$ROOT/tests/$name" ]; then
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target "test_$name"
  cd "$BUILD_DIR"
  # The JVM handles its own faults and keeps its start-up memory (as its ctest says).
  [ "$name" = jvm ] && export ASAN_OPTIONS="${USER_ASAN_OPTIONS:-handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:halt_on_error=1}"
  exec "./test_$name" "$@"
elif [ -f "$ROOT/fuzz/$name.cpp" ]; then
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target "replay_$name"
  cd "$BUILD_DIR"
  exec "./replay_$name" "$ROOT/fuzz/corpus/$name" "$@"
else
  echo "test-sanitizers: no test room tests/$name nor fuzz target fuzz/$name.cpp" >&2
  exit 2
fi
