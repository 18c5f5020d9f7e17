#!/usr/bin/env bash
# Damages every sample level file in a copy of the built data, one way each,
# and runs the runner over all levels: each level must be refused with a
# "cannot be loaded" line, none played, and the run, which could play
# nothing, must end with an error and a non-zero exit code.
# Usage: damaged_levels_refused.sh RUNNER DATA_DIR ARGS...
set -euo pipefail
runner="$1"
data="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -rL "$data" "$work/data"
d="$work/data"
rm "$d/lv1.lvdat"                                           # missing
: >"$d/lv2.lvdat"                                           # empty: a level without bubbles
head -c 1 "$data/lv3.lvdat" >"$d/lv3.lvdat"                 # one byte long
head -c 100 "$data/lv4.lvdat" >"$d/lv4.lvdat"               # cut short inside a bubble list
printf '\x32' | dd of="$d/lv5.lvdat" bs=1 seek=0 conv=notrunc status=none  # first tag's low bit flipped
# The first field's length (plain bytes 1 to 4) set to 2^28 - 1, past the end;
# the bytes as stored are the plain ones XORed with the file key.
printf '\x9a\xe5\x9a\x6d' | dd of="$d/lv6.lvdat" bs=1 seek=1 conv=notrunc status=none
head -c 4194304 /dev/zero | tr '\0' '\377' >"$d/lv7.lvdat"  # 4 MB of garbage
head -c 4194304 /dev/zero >"$d/lv8.lvdat"                   # 4 MB of the bare key
# Every later level: a kilobyte of garbage.
levels=8
for f in "$data"/lv*.lvdat; do
  n="$(basename "$f" .lvdat)"
  n="${n#lv}"
  [ "$n" -gt 8 ] || continue
  head -c 1024 /dev/zero | tr '\0' '\377' >"$d/lv$n.lvdat"
  levels=$((levels + 1))
done
rc=0
"$runner" --data "$d" "$@" >"$work/out.txt" 2>"$work/log.txt" || rc=$?
grep -E "^level (file|catalogue)" "$work/log.txt" || true
cat "$work/out.txt"
if grep '^level ' "$work/out.txt" | grep -v ': cannot be loaded ' >&2; then
  echo "a damaged level above was played" >&2
  exit 1
fi
if [ "$(grep -c ': cannot be loaded ' "$work/out.txt")" -ne "$levels" ]; then
  echo "not every damaged level was refused" >&2
  exit 1
fi
if [ "$rc" -eq 0 ] || ! grep -q "no level could be played" "$work/log.txt"; then
  echo "a run that played nothing ended with exit code $rc and no error" >&2
  exit 1
fi
