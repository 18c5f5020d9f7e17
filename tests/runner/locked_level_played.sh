#!/usr/bin/env bash
# A fresh player's runner enters a level still locked on the map and plays it to
# an outcome: the runner opens every level itself, with or without the console.
# Usage: locked_level_played.sh RUNNER DATA LEVEL   (the map's number, above 1)
set -euo pipefail
runner="$1" data="$2" level="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" --data "$data" --writable "$work/writable" --launches 1 --frames 10 --level "$level" --seed 7 \
  >"$work/out.txt" 2>"$work/log.txt" || { cat "$work/log.txt" >&2; exit 1; }
cat "$work/out.txt"
if ! grep -q -E "^level $level( \([^)]*\))?: (won|failed), " "$work/out.txt"; then
  echo "level $level, locked for a fresh player, was not played to an outcome" >&2
  exit 1
fi
