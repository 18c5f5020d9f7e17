#!/usr/bin/env bash
# Plays every level with --upload-replays: each level's play record is posted
# to the runner's own statistics server and fetched back from it. The records
# that landed are the ones --record wrote, and --replay of them prints the
# lines the play printed (lessons aside: a replay shows none). Without the
# flag the run prints what it printed with it.
# Usage: uploaded_replays_replay_alike.sh RUNNER DATA ARGS...
set -euo pipefail
source "$(dirname "$0")/level_lines.sh"
runner="$1"
data="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" --data "$data" --launches 1 --frames 10 --all-levels --record "$work/records.txt" \
  --upload-replays "$work/landed.txt" "$@" 2>/dev/null >"$work/uploading.txt"
"$runner" --data "$data" --launches 1 --frames 10 --all-levels "$@" 2>/dev/null >"$work/plain.txt"
if grep -q 'replay upload never landed' "$work/uploading.txt"; then
  grep 'replay upload never landed' "$work/uploading.txt" >&2
  exit 1
fi
if ! diff -u "$work/plain.txt" "$work/uploading.txt"; then
  echo "uploading the replays changed what the run printed" >&2
  exit 1
fi
if [ "$(wc -l <"$work/landed.txt")" -lt 5 ]; then
  echo "fewer than five replays landed" >&2
  exit 1
fi
if ! cmp -s "$work/records.txt" "$work/landed.txt"; then
  echo "the records that landed are not the play records" >&2
  diff <(cut -c1-120 "$work/records.txt") <(cut -c1-120 "$work/landed.txt") >&2 || true
  exit 1
fi
played_level_lines <"$work/uploading.txt" >"$work/played.txt"
"$runner" --data "$data" --launches 1 --frames 10 --replay "$work/landed.txt" 2>/dev/null |
  grep '^level [0-9]* (' >"$work/replayed.txt" || true
cat "$work/replayed.txt"
if ! diff -u "$work/played.txt" "$work/replayed.txt"; then
  echo "the replay of the records that landed printed other lines than the play" >&2
  exit 1
fi
