#!/usr/bin/env bash
# Plays the sample levels, replays each one's record and checks that the named
# levels (numbers from 1) replayed to the same board, score and outcome.
# Usage: replays_identical.sh RUNNER "LEVEL..." ARGS...
set -euo pipefail
runner="$1"
levels="$2"
shift 2
out="$("$runner" "$@" 2>/dev/null)"
status=0
for level in $levels; do
  line="$(printf '%s\n' "$out" | grep "^level $level: " || true)"
  if [ "$line" != "level $level: replay identical" ]; then
    echo "level $level: ${line:-no replay line}" >&2
    status=1
  fi
done
printf '%s\n' "$out" | grep '^level '
exit $status
