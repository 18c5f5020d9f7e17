#!/usr/bin/env bash
# Builds the suite with clang under AddressSanitizer + UndefinedBehaviorSanitizer,
# float-cast-overflow included (leaks detected, every report fatal), into
# build-asan/ and runs it. The game's shared library links against the shared
# sanitizer runtime, so the real-JVM room runs sanitized too.
#
#   scripts/test-sanitizers.sh                  whole suite (ctest, corpus replays included)
#   scripts/test-sanitizers.sh ROOM [ARGS...]   one test room, tests/ROOM (ARGS go to gtest,
#                                               e.g. --gtest_filter='Weak*')
#   scripts/test-sanitizers.sh NAME             one fuzz corpus replay, fuzz/NAME.cpp
#   scripts/test-sanitizers.sh --build-only     builds the whole suite, runs nothing
#
# ASAN_BUILD_DIR overrides the build folder, JOBS the parallel jobs (all cores);
# SANITIZER_COMPILER=gcc builds the same with GCC's sanitizers instead (into
# build-asan-gcc/ by default); SAMPLE_DATA_FROM=DIR reads the sample data and
# test fixtures built in DIR (e.g. build/) instead of building them again.
# Debug information is line tables only: reports keep their files and lines,
# while compiling and linking take less.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
COMPILER="${SANITIZER_COMPILER:-clang}"
JOBS="${JOBS:-$(nproc)}"
"$ROOT/scripts/setup.sh"
if [ "$COMPILER" = gcc ]; then
  BUILD_DIR="${ASAN_BUILD_DIR:-$ROOT/build-asan-gcc}"
  CC_NAME=gcc
  CXX_NAME=g++
  CHECKS="address,undefined"
  FLAGS="-fsanitize=$CHECKS -fno-sanitize-recover=all -fno-omit-frame-pointer"
  LINK_FLAGS="-fsanitize=$CHECKS"
else
  BUILD_DIR="${ASAN_BUILD_DIR:-$ROOT/build-asan}"
  CC_NAME=clang
  CXX_NAME=clang++
  CHECKS="address,undefined,float-cast-overflow"
  # scripts/sanitizer-ignorelist.txt: the one excused report (in a system header).
  FLAGS="-fsanitize=$CHECKS -fno-sanitize-recover=all -fno-omit-frame-pointer"
  FLAGS+=" -fsanitize-ignorelist=$ROOT/scripts/sanitizer-ignorelist.txt"
  # One shared runtime for every binary and the game's shared library, found by rpath.
  RUNTIME_DIR="$(dirname "$(clang -print-file-name=libclang_rt.asan-x86_64.so)")"
  LINK_FLAGS="-fsanitize=$CHECKS -shared-libsan -Wl,-rpath,$RUNTIME_DIR"
fi
# A folder configured with another compiler starts afresh.
if [ -f "$BUILD_DIR/CMakeCache.txt" ] &&
   ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*/$CXX_NAME\$" "$BUILD_DIR/CMakeCache.txt"; then
  rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
fi

USER_ASAN_OPTIONS="${ASAN_OPTIONS:-}"
# halt_on_error + exitcode: any report ends the process with a failure.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}"

if [ "$COMPILER" = gcc ]; then
  CONFIG_FLAGS="-O2 -g1 -DNDEBUG"
else
  CONFIG_FLAGS="-O2 -gline-tables-only -DNDEBUG"
fi

CC="$(command -v $CC_NAME)" CXX="$(command -v $CXX_NAME)" \
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_BENCHMARKS=OFF -DGAME_DEV_CONSOLE=ON \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$CONFIG_FLAGS" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$CONFIG_FLAGS" \
  -DSAMPLE_DATA_FROM="${SAMPLE_DATA_FROM:-}" \
  -DCMAKE_EXE_LINKER_FLAGS="$LINK_FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LINK_FLAGS" >/dev/null

if [ "${1:-}" = --build-only ]; then
  exec cmake --build "$BUILD_DIR" -j"$JOBS"
fi
if [ $# -eq 0 ]; then
  cmake --build "$BUILD_DIR" -j"$JOBS"
  cd "$BUILD_DIR"
  exec ctest --output-on-failure -j"$JOBS" --timeout 180
fi

name="$1"
shift
if [ -d "$ROOT/tests/$name" ]; then
  cmake --build "$BUILD_DIR" -j"$JOBS" --target "test_$name"
  cd "$BUILD_DIR"
  # The JVM handles its own faults and keeps its start-up memory (as its ctest says).
  [ "$name" = jvm ] && export ASAN_OPTIONS="${USER_ASAN_OPTIONS:-handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:halt_on_error=1}"
  exec "./test_$name" "$@"
elif [ -f "$ROOT/fuzz/$name.cpp" ]; then
  cmake --build "$BUILD_DIR" -j"$JOBS" --target "replay_$name"
  cd "$BUILD_DIR"
  exec "./replay_$name" "$ROOT/fuzz/corpus/$name" "$@"
else
  echo "test-sanitizers: no test room tests/$name nor fuzz target fuzz/$name.cpp" >&2
  exit 2
fi
