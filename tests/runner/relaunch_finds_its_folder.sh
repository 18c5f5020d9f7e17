#!/usr/bin/env bash
# Three runs on one relative --writable folder, as three launches of an
# installed app: the folder is the one named beside the working folder (not
# one inside the data folder), and the second run reads what the first one
# stored there; the second run is no first launch (the Java
# side's store stayed in the folder: no second grant of 200 coins); after one
# flipped bit in the stored settings the third run reads their last good copy,
# says so in the default output, and keeps the progress.
# Usage: relaunch_finds_its_folder.sh RUNNER DATA_DIR ARGS...
set -euo pipefail
runner="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(cd "$2" && pwd)"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -rL "$data" "$work/data"
cd "$work"
run() {  # number
  "$runner" --data "$work/data" --writable saves/app "$@" >"$work/out$n.txt" 2>"$work/log$n.txt"
}
coins() {  # the coins after the run's last launch
  grep "^after launch" "$work/out$1.txt" | tail -n 1 | sed 's/.*gold coins \([0-9]*\).*/\1/'
}
fail=0
# The first run keeps a parallel test group of its own choosing for the later ones to find.
n=1 run "$@" --parallel-group 3
for f in UserDefault.xml UserDefault.xml.bak PlatformKeyValueStore.xml; do
  [ -f "$work/saves/app/$f" ] || { echo "saves/app/$f was not written beside the working folder" >&2; fail=1; }
done
[ ! -e "$work/data/saves" ] || { echo "the saves went into the data folder" >&2; fail=1; }
first="$(coins 1)"
progress="$(grep -o '<key>levelData3</key>[^/]*' "$work/saves/app/UserDefault.xml" || true)"

n=2 run "$@"
second="$(coins 2)"
grep -q "^after launch 1: .*parallel group 3," "$work/out2.txt" ||
  { echo "the second run did not find the first one's stored settings" >&2; fail=1; }
[ "$second" = "$first" ] || { echo "the second run granted the first launch's coins again ($first, then $second)" >&2; fail=1; }

# One bit of the stored settings flipped: "<key>" becomes "<oey>".
store="$work/saves/app/UserDefault.xml"
offset="$(grep -bo '<key>' "$store" | head -n 1 | cut -d: -f1)"
printf 'o' | dd of="$store" bs=1 seek=$((offset + 1)) conv=notrunc status=none
n=3 run "$@"
grep -q "stored settings .*UserDefault.xml: damaged" "$work/log3.txt" || { echo "the damage was not reported" >&2; fail=1; }
grep -q "read its last good copy .*UserDefault.xml.bak" "$work/log3.txt" || { echo "the copy was not read" >&2; fail=1; }
after="$(grep -o '<key>levelData3</key>[^/]*' "$store" || true)"
[ -z "$progress" ] || [ -n "$after" ] || { echo "the progress was reset" >&2; fail=1; }
[ "$(coins 3)" = "$first" ] || { echo "the third run has $(coins 3) coins, not $first" >&2; fail=1; }
cat "$work/log1.txt" "$work/log3.txt" | grep -v "^road: " || true
exit "$fail"
