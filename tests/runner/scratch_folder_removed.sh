#!/usr/bin/env bash
# The fresh folder a run without --writable makes under /tmp goes however the
# run ends: as it should, after its last write; on SIGTERM to the runner, and on
# an abort of the process that runs the game; the runner then ends by the same
# signal.
# Usage: scratch_folder_removed.sh RUNNER DATA_DIR
set -euo pipefail
runner="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
folderOf() {
  sed -n 's/^headless runner: data .*, writable \(\/tmp\/game_headless_[^/]*\)\/, .*/\1/p' "$1" | head -n 1
}

log="$work/log-end.txt"
rc=0
"$runner" --data "$data" --launches 1 --frames 10 --verbose >/dev/null 2>"$log" || rc=$?
folder="$(folderOf "$log")"
[ "$rc" -eq 0 ] || { echo "end: the runner ended with $rc" >&2; fail=1; }
if [ -z "$folder" ] || [ -d "$folder" ]; then
  echo "end: the run's folder '$folder' stayed or never appeared" >&2
  [ -n "$folder" ] && rm -rf "$folder"
  fail=1
fi
if grep -E "write failed|cannot create temporary file" "$log" >&2; then
  echo "end: the run wrote after its folder went" >&2
  fail=1
fi

for how in TERM ABRT; do
  log="$work/log-$how.txt" out="$work/out-$how.txt"
  "$runner" --data "$data" --launches 1 --frames 1000000 --verbose >"$out" 2>"$log" &
  pid=$!
  folder=""
  for _ in $(seq 600); do
    folder="$(folderOf "$log")"
    [ -n "$folder" ] && grep -q "^after launch\|frames stepped\|==== launch 1" "$log" "$out" && break
    sleep 0.1
  done
  if [ -z "$folder" ] || [ ! -d "$folder" ]; then
    echo "$how: the run's folder never appeared" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  sleep 1
  if [ "$how" = TERM ]; then
    kill -TERM "$pid"
  else
    # The game runs in the runner's only child (in the runner itself when it has none).
    game="$(pgrep -P "$pid" || true)"
    kill -ABRT "${game:-$pid}"
  fi
  rc=0
  wait "$pid" || rc=$?
  if [ -d "$folder" ]; then
    echo "$how: $folder stayed" >&2
    rm -rf "$folder"
    fail=1
  fi
  expected=$((128 + $(kill -l "$how")))
  [ "$rc" -eq "$expected" ] || { echo "$how: the runner ended with $rc, not $expected" >&2; fail=1; }
done
exit "$fail"
