#!/usr/bin/env bash
# Levels are numbered one way, the map's from 1, wherever a person reads or
# types one: --list-levels' number N is the level --print-level N prints and the
# level --level N plays and names in its line, with the mode the listing gives;
# the road names the new player's first level 1; --level 0 is refused.
# Usage: level_numbers_agree.sh RUNNER DATA_DIR
set -euo pipefail
runner="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
"$runner" --data "$data" --list-levels >"$work/list.txt"
last="$(sed -n 's/^group 0: \([0-9]*\) levels.*/\1/p' "$work/list.txt")"
[ "${last:-0}" -gt 3 ] || { echo "the listing gives no level count" >&2; exit 1; }
for n in 1 3 "$last"; do
  listed="$(awk -v n="$n" '$1 == n { print $2 }' "$work/list.txt")"
  printed="$("$runner" --data "$data" --print-level "$n" | sed -n "1s/:.*//p")"
  [ -n "$listed" ] && [ "$listed" = "$printed" ] ||
    { echo "--list-levels' $n is ${listed:-none}, --print-level $n prints ${printed:-none}" >&2; fail=1; }
done
"$runner" --data "$data" --launches 1 --frames 10 --level 3 --seed 7 >"$work/out.txt" 2>"$work/err.txt"
mode="$(awk '$1 == 3' "$work/list.txt" | sed 's/.*mode [0-9]* (\([^)]*\)).*/\1/')"
grep -q "^level 3 ($mode): \(won\|failed\)" "$work/out.txt" ||
  { echo "--level 3 did not play level 3 ($mode): $(grep '^level ' "$work/out.txt")" >&2; fail=1; }
[ "$(grep -c '^level ' "$work/out.txt")" = 1 ] || { echo "--level 3 printed other level lines" >&2; fail=1; }
grep -q "^road: game scene set up for level 1$" "$work/out.txt" ||
  { echo "the road does not name the first level 1: $(grep 'set up for' "$work/out.txt")" >&2; fail=1; }
if grep "^road: .*level 0" "$work/out.txt" >&2; then echo "the road names a level 0" >&2; fail=1; fi
rc=0
"$runner" --data "$data" --level 0 2>"$work/err0.txt" || rc=$?
[ "$rc" = 2 ] && grep -q "^game_headless: --level wants a whole number from 1 to " "$work/err0.txt" ||
  { echo "--level 0 was not refused (exit $rc)" >&2; fail=1; }
exit "$fail"
