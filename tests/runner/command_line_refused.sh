#!/usr/bin/env bash
# Each bad invocation, one row of a table: the exit code it must end with and
# the text its error must hold on stderr. A refused command line (2) prints
# nothing on stdout and runs nothing; a run that could do nothing of what it was
# asked (1) says why. Every numeric option refuses an empty value, a non-number
# and the numbers just outside its range, naming itself.
# Usage: command_line_refused.sh RUNNER DATA_DIR
set -uo pipefail
runner="$1"
data="$2"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail=0

: >"$work/plain"
mkdir "$work/folder" "$work/locked"
chmod 555 "$work/locked"
# A root user writes into a read-only folder: then a folder of the kernel's.
locked="$work/locked"
if touch "$locked/probe" 2>/dev/null; then rm -f "$locked/probe"; locked=/sys; fi
# A data copy whose game-scene UI file is cut short: no level's opening ends.
cp -rL "$data" "$work/damaged"
head -c 80 "$data/GameLayer.zuvream" >"$work/damaged/GameLayer.zuvream"

# expect CODE "TEXT ON STDERR" ARGS...
expect() {
  local code="$1" text="$2"
  shift 2
  local rc=0
  "$runner" "$@" >"$work/out.txt" 2>"$work/err.txt" || rc=$?
  local case="game_headless $*"
  if [ "$rc" != "$code" ]; then
    echo "$case: exit $rc, not $code" >&2
    fail=1
  fi
  if ! grep -qF -- "$text" "$work/err.txt"; then
    echo "$case: stderr does not say \"$text\": $(head -c 300 "$work/err.txt")" >&2
    fail=1
  fi
  if [ "$code" = 2 ] && [ -s "$work/out.txt" ]; then
    echo "$case: refused, yet printed on stdout: $(head -c 300 "$work/out.txt")" >&2
    fail=1
  fi
}

# The folders and files named.
expect 2 "the data folder /nonexistent (--data) does not exist" --data /nonexistent --launches 1
expect 2 "the data folder $work/plain (--data) is not a folder" --data "$work/plain" --list-levels
expect 2 "the data folder $work/folder (--data) holds no level catalogue (level.lvbi)" --data "$work/folder" --launches 1
expect 2 "the save folder $work/plain (--writable) is not a folder" --data "$data" --writable "$work/plain"
expect 2 "the save folder $work/plain/saves (--writable) cannot be made" --data "$data" --writable "$work/plain/saves"
expect 2 "the save folder $locked (--writable) cannot be written" --data "$data" --writable "$locked"
expect 2 "the file $work/none.txt (--replay) cannot be read" --data "$data" --replay "$work/none.txt"
expect 2 "the file $work/folder (--replay) is a folder" --data "$data" --replay "$work/folder"
expect 2 "the file $work/folder (--record) is a folder" --data "$data" --level 1 --record "$work/folder"
expect 2 "the file $work/plain/r.txt (--record) cannot be written" --data "$data" --level 1 --record "$work/plain/r.txt"
expect 2 "(--upload-replays) cannot be written" --data "$data" --all-levels --upload-replays "$locked/u.txt"
[ ! -e "$work/plain/saves" ] || { echo "a refused save folder was made" >&2; fail=1; }

# Options that need another one, or cannot go with one.
expect 2 "--record needs --level N or --all-levels" --data "$data" --record "$work/r.txt"
expect 2 "--verify-replay needs --level N or --all-levels" --data "$data" --verify-replay
expect 2 "--upload-replays needs --level N or --all-levels" --data "$data" --upload-replays "$work/u.txt"
expect 2 "--record needs --level N or --all-levels" --data "$data" --replay "$work/plain" --record "$work/r.txt"
expect 2 "--level cannot go with --all-levels" --data "$data" --level 2 --all-levels
expect 2 "--replay cannot go with --level" --data "$data" --replay "$work/plain" --level 2
expect 2 "--replay cannot go with --all-levels" --data "$data" --all-levels --replay "$work/plain"
expect 2 "--list-levels cannot go with --print-level" --data "$data" --list-levels --print-level 1
expect 2 "--list-levels needs --data DIR" --list-levels
expect 2 "--print-level needs --data DIR" --print-level 1
expect 2 "--all-levels needs --data DIR" --all-levels
expect 2 "--seed needs --data DIR" --frames 10 --seed 3
expect 2 "--group goes only with --list-levels or --print-level N" --data "$data" --group 1
expect 2 "--seed has no effect with --list-levels" --data "$data" --list-levels --seed 3
expect 2 "--launches has no effect with --print-level N" --data "$data" --print-level 1 --launches 1
expect 2 "--frames has no effect with --list-levels" --data "$data" --list-levels --frames 10
[ ! -e "$work/r.txt" ] && [ ! -e "$work/u.txt" ] || { echo "a refused run wrote its record file" >&2; fail=1; }

# Unknown options and bad values.
expect 2 "unknown option '--bogus'" --data "$data" --bogus
expect 2 "unknown option 'seven'" --data "$data" --seed 7 seven
expect 2 "--data wants a value: DIR" --data
expect 2 "--data wants DIR, not an empty value" --data ""
expect 2 "--lang wants CODE, not an empty value" --data "$data" --lang ""
expect 2 "--record wants FILE, not the option '--level'" --data "$data" --record --level 1
expect 2 "--seed wants a value: S, a whole number from 0 to 1000000000" --data "$data" --seed
# Each numeric option with its range: empty, not a number, a sign, a space, below, above.
while read -r option lo hi; do
  below=$((lo - 1))
  for value in "" "x" "7x" "+1" " 1" "$below" "$((hi + 1))" "99999999999999999999"; do
    expect 2 "$option wants a whole number from $lo to $hi, not '$value'" --data "$data" "$option" "$value"
  done
done <<'EOF'
--frames 0 100000000
--print-level 1 100000
--group 0 1000000000
--seed 0 1000000000
--launches 1 100
--parallel-group 0 100
--device-clock 0 4102444800
--level 1 100000
--lives 0 5
--last-level 1 100000
EOF

# Runs that could do nothing of what they were asked.
expect 1 "no level could be played (0 stuck, none ended)" --data "$data" --launches 1 --frames 10 --level 9999
grep -q "^level 9999: cannot be loaded (beyond the 21 levels" "$work/out.txt" ||
  { echo "level 9999 is not said to be beyond the catalogue" >&2; fail=1; }
expect 1 "no level could be played (21 stuck, none ended)" --data "$work/damaged" --launches 1 --frames 10 --all-levels --seed 7
[ "$(grep -c '^level [0-9]* ([a-z ]*): stuck' "$work/out.txt")" = 21 ] ||
  { echo "the damaged game scene did not leave all 21 levels stuck" >&2; fail=1; }
expect 1 "UI file GameLayer.zuvream: " --data "$work/damaged" --launches 1 --frames 10 --level 3 --seed 7
expect 1 "has no readable level 22 (of 21)" --data "$data" --print-level 22
cp -rL "$data" "$work/no-catalogue"
head -c 300 /dev/zero | tr '\0' '\377' >"$work/no-catalogue/level.lvbi"
expect 1 "group 0 of $work/no-catalogue lists no level (21 in the group, catalogue of 0)" \
  --data "$work/no-catalogue" --list-levels
exit "$fail"
