#!/usr/bin/env bash
# --replay FILE reads its lines as they come: LF or CRLF ends a line; an empty
# file, an empty line and a line past the cap are refused with their line number
# (no level entered), and the lines around them still replay.
# Usage: replay_file_lines.sh RUNNER DATA RECORDS (a file of real records, level 1 first)
set -euo pipefail
runner="$1"
data="$2"
record="$(head -n 1 "$3")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$1" >&2
  echo "--- output:" >&2
  cat "$work/out.txt" >&2
  exit 1
}

: >"$work/empty.txt"
# Nothing to replay: the run says so and fails.
status=0
"$runner" --data "$data" --launches 1 --frames 10 --replay "$work/empty.txt" 2>/dev/null >"$work/out.txt" || status=$?
[ "$status" = 1 ] || fail "a run that replayed nothing ended with status $status, not 1"
grep -q "^replay of line 1: refused, the file .*empty.txt is empty; no level entered$" "$work/out.txt" ||
  fail "an empty file is not said to be empty"

{
  printf '%s\r\n' "$record"
  printf '\n'
  head -c 1000001 /dev/zero | tr '\0' '0'
  printf '\n'
  printf '%s' "$record"
} >"$work/lines.txt"
"$runner" --data "$data" --launches 1 --frames 10 --replay "$work/lines.txt" 2>/dev/null >"$work/out.txt"
[ "$(grep -c '^level 1 (' "$work/out.txt")" = 2 ] ||
  fail "the CRLF line and the last line (no line end) do not both replay level 1"
grep -q "^replay of line 2: refused, the line is empty; no level entered$" "$work/out.txt" ||
  fail "the empty line 2 is not said to be empty"
grep -q "^replay of line 3: refused, the line holds 1000001 characters, more than the 1000000 a record may have; no level entered$" \
  "$work/out.txt" || fail "the overlong line 3 is not refused with its length"
if grep -q "^replay of line [14]:" "$work/out.txt"; then fail "a good line is refused"; fi
echo "replay file lines: CRLF, empty file, empty line and overlong line as expected"
