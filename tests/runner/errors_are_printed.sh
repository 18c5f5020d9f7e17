#!/usr/bin/env bash
# What went wrong shows in the default output, without --verbose: a damaged
# "levels_group.cfg" (the run could play nothing: it must end non-zero), a
# damaged save file, and a damaged UI file of the game scene (whose scene the
# road's taps then reach: nothing may point into a finished call).
# Usage: errors_are_printed.sh RUNNER DATA_DIR
set -euo pipefail
runner="$1"
data="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
expect() {  # what, file of the log, text the default output must hold
  grep -qF "$3" "$2" || { echo "$1: the default output does not say \"$3\"" >&2; fail=1; }
}

cp -rL "$data" "$work/groups"
head -c 300 /dev/urandom >"$work/groups/levels_group.cfg"
rc=0
"$runner" --data "$work/groups" --launches 1 --frames 10 --all-levels --seed 7 >"$work/out1.txt" 2>"$work/log1.txt" || rc=$?
expect "damaged levels_group.cfg" "$work/log1.txt" "levels_group.cfg"
expect "damaged levels_group.cfg" "$work/log1.txt" "no level could be played"
[ "$rc" -ne 0 ] || { echo "a run that could play nothing ended with 0" >&2; fail=1; }

mkdir "$work/saves"
"$runner" --data "$data" --writable "$work/saves" --launches 1 --frames 10 >/dev/null 2>&1
save="$work/saves/file_for_item_module.dat"
[ -f "$save" ] || { echo "no inventory save to damage" >&2; exit 1; }
printf '\xff\xff\xff' >>"$save"
"$runner" --data "$data" --writable "$work/saves" --launches 1 --frames 10 >"$work/out2.txt" 2>"$work/log2.txt" || true
expect "damaged save" "$work/log2.txt" "save file $save:"

cp -rL "$data" "$work/ui"
head -c 80 "$data/GameLayer.zuvream" >"$work/ui/GameLayer.zuvream"
rc=0
"$runner" --data "$work/ui" --launches 2 --frames 10 --road >"$work/out3.txt" 2>"$work/log3.txt" || rc=$?
expect "damaged UI file" "$work/log3.txt" "UI file GameLayer.zuvream: "
# A crash or a sanitizer report ends the run by a signal or with its own code.
[ "$rc" -le 1 ] || { echo "the run with a damaged UI file ended with $rc" >&2; cat "$work/log3.txt" >&2; fail=1; }
exit "$fail"
