#!/usr/bin/env bash
# Plays the levels ARGS name, writing their records (--record), replays the records
# (--replay) and checks that each level's line is the one its play printed,
# boosters and counts included (a level stuck in its play writes no record); a
# replay shows no lessons, so the play's lessons are left out of the comparison.
# Usage: replay_prints_play_lines.sh RUNNER DATA ARGS...
set -euo pipefail
source "$(dirname "$0")/level_lines.sh"
runner="$1"
data="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" --data "$data" --launches 1 --frames 10 --record "$work/records.txt" "$@" 2>/dev/null |
  played_level_lines >"$work/played.txt"
"$runner" --data "$data" --launches 1 --frames 10 --replay "$work/records.txt" 2>/dev/null |
  grep '^level [0-9]* (' >"$work/replayed.txt" || true
cat "$work/replayed.txt"
if ! grep -q ', boosters ' "$work/played.txt"; then
  echo "no level fired a booster: the check shows nothing" >&2
  exit 1
fi
if ! diff -u "$work/played.txt" "$work/replayed.txt"; then
  echo "the replay printed other lines than the play" >&2
  exit 1
fi
