#!/usr/bin/env bash
# Level files crafted against the loader, one per sample level but the last:
# two million board entries on one cell, a file past the size limit, star
# scores and shooter templates outside what the game plays, a difficulty and a
# mode outside the catalogue's. Each must be refused with a "cannot be loaded"
# line and its reason in the default output (two million entries are refused
# unread: they took minutes and gigabytes); the last level is played. So are
# two whose opening templates give no colour (left out, which --verbose shows).
# Usage: hostile_levels_refused.sh RUNNER DATA_DIR ARGS...
set -euo pipefail
runner="$1"
data="$2"
shift 2
builder="$(dirname "$runner")/level_builder"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -rL "$data" "$work/data"
d="$work/data"
src="$work/src"
mkdir "$src"
board='"board": [" B B R R b Y Y G G B", "B B R R Y Y Y G G B B", " R R B B Y Y G G r R"]'
level() {  # name, then the description's fields before its board
  echo "{$2, $board}" >"$src/$1.json"
}
good='"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [1000, 3000, 5000], "shootBubbles": [0, 1, 2], "shootColors": [0, 1, 2, 3]'
level lv1 "$good"
level lv2 '"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [1, 2, 3, 4, 5], "shootColors": [0, 1]'
level lv3 '"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [0, 3000, 5000], "shootColors": [0, 1]'
level lv4 '"mode": 2, "difficulty": 0, "steps": 25, "targetScores": [5000, 3000, 1000], "shootColors": [0, 1]'
level lv5 '"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [1000, 3000, 5000], "shootBubbles": [102, 102], "shootColors": [0, 1]'
level lv6 '"mode": 3, "difficulty": 0, "steps": 25, "targetScores": [1000, 3000, 5000], "shootBubbles": [99999], "shootColors": [0, 1]'
level lv7 '"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [1000, 3000, 5000], "shootColors": [1500, 1501]'
level lv8 '"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [1000, 3000, 5000], "shootColors": [-4, 102]'
level lv9 '"mode": 1, "difficulty": 3, "steps": 25, "targetScores": [1000, 3000, 5000], "shootColors": [0, 1]'
level lv10 "$good"
level lv11 '"mode": 5, "difficulty": 0, "steps": 25, "targetScores": [1000, 3000, 5000], "shootColors": [0, 1]'
level lv12 '"mode": 1, "difficulty": 0, "steps": 25, "targetScores": [1000, -3000, 5000], "shootColors": [0, 1]'
for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
  "$builder" level "$src/lv$n.json" "$d/lv$n.lvdat" >/dev/null
done
# The catalogue: each level's mode, difficulty and steps from its description
# (the sample's last level kept as it ships).
printf '{"mode": 1, "difficulty": 1, "steps": 40, %s}\n' "$board" >"$src/lv13.json"
echo '{"levels": ["lv1", "lv2", "lv3", "lv4", "lv5", "lv6", "lv7", "lv8", "lv9", "lv10", "lv11", "lv12", "lv13"]}' \
  >"$src/catalogue.json"
"$builder" catalogue "$src/catalogue.json" "$d/level.lvbi" >/dev/null
# Seven entries on cell 60 are 28 bytes, one turn of the file key, so the
# stored block repeats as it is: 285714 turns hold 1999998 entries in 8 MB.
echo '{"bubbles": [{"index": 60, "id": 0}, {"index": 60, "id": 0}, {"index": 60, "id": 0},
  {"index": 60, "id": 0}, {"index": 60, "id": 0}, {"index": 60, "id": 0}, {"index": 60, "id": 0}]}' \
  >"$src/block.json"
"$builder" level "$src/block.json" "$src/block.lvdat" >/dev/null
[ "$(stat -c %s "$src/block.lvdat")" -eq 28 ] || { echo "the block is not 28 bytes" >&2; exit 1; }
cp "$src/block.lvdat" "$src/many.lvdat"
for _ in $(seq 19); do cat "$src/many.lvdat" "$src/many.lvdat" >"$src/twice.lvdat"; mv "$src/twice.lvdat" "$src/many.lvdat"; done
head -c $((285714 * 28)) "$src/many.lvdat" >"$d/lv1.lvdat"
# Past the 8 MB a level file may take.
cp "$src/many.lvdat" "$d/lv10.lvdat"

"$runner" --data "$d" "$@" >"$work/out.txt" 2>"$work/log.txt"
grep -E "^level (file|catalogue)" "$work/log.txt" || true
cat "$work/out.txt"
fail=0
for n in 1 2 3 4 7 8 9 10 11 12; do
  grep -q "^level $n: cannot be loaded " "$work/out.txt" || { echo "level $n was not refused" >&2; fail=1; }
done
for n in 5 6 13; do
  grep -q "^level $n ([a-z ]*): \(won\|failed\)" "$work/out.txt" || { echo "level $n was not played" >&2; fail=1; }
done
for reason in "lv1.lvdat: more board entries than the 11000 cells of the board" \
  "lv10.lvdat: too large" "lv2.lvdat: 5 star scores, more than 4" "lv3.lvdat: star score 0 (0) is below 1" \
  "lv4.lvdat: star score 1 (3000) is below the one before it" \
  "lv7.lvdat: pool template 0 (1500) is not of one plain colour" \
  "lv8.lvdat: no pool template gives a colour" "its difficulty 3 is none of 0 to 2" \
  "its mode 5 is none of 1 to 3" "lv12.lvdat: star score 1 (-3000) is below 1"; do
  grep -qF "$reason" "$work/log.txt" || { echo "no error line says \"$reason\"" >&2; fail=1; }
done
exit "$fail"
