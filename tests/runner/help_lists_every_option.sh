#!/usr/bin/env bash
# --help exits 0 and lists every option the runner takes: the options it lists are
# the ones the README's runner sections name, each number's range is given, and
# each option listed is one the runner knows (it does not answer "unknown option").
# Usage: help_lists_every_option.sh RUNNER README
set -euo pipefail
runner="$1"
readme="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
rc=0
"$runner" --help >"$work/help.txt" 2>"$work/err.txt" || rc=$?
[ "$rc" = 0 ] || { echo "--help exited with $rc" >&2; fail=1; }
[ ! -s "$work/err.txt" ] || { echo "--help printed on stderr: $(cat "$work/err.txt")" >&2; fail=1; }
rc=0
"$runner" --bogus --help >/dev/null 2>&1 || rc=$?
[ "$rc" = 0 ] || { echo "--help after an unknown option exited with $rc" >&2; fail=1; }

# One entry per option: its line and the lines indented under it.
awk '/^  --/ { if (entry) print entry; entry = $0; next }
     /^      / && entry { sub(/^ +/, " "); entry = entry $0; next }
     { if (entry) print entry; entry = "" }
     END { if (entry) print entry }' "$work/help.txt" >"$work/entries.txt"
sed -E 's/^  (--[a-z-]+).*/\1/' "$work/entries.txt" | sort -u >"$work/listed.txt"
sed -n '/^### The runner$/,/^### Sanitizers/p' "$readme" | grep -oE '`--[a-z-]+' | tr -d '`' | sort -u \
  >"$work/readme.txt"
[ "$(wc -l <"$work/listed.txt")" -ge 20 ] || { echo "--help lists only $(wc -l <"$work/listed.txt") options" >&2; fail=1; }
if ! diff "$work/readme.txt" "$work/listed.txt" >"$work/diff.txt"; then
  echo "the README's runner sections (<) and --help (>) name other options:" >&2
  cat "$work/diff.txt" >&2
  fail=1
fi
# A numeric value (N, S, G) comes with its range.
while IFS= read -r entry; do
  if [[ "$entry" =~ ^\ \ (--[a-z-]+)\ [NSG]\  ]] && ! [[ "$entry" =~ from\ [0-9]+\ to\ [0-9]+ ]]; then
    echo "${BASH_REMATCH[1]}: no range in its help" >&2
    fail=1
  fi
done <"$work/entries.txt"
while read -r option; do
  if "$runner" "$option" 2>&1 | grep -q "unknown option '"; then
    echo "$option is listed but unknown" >&2
    fail=1
  fi
done <"$work/listed.txt"
[ "$fail" = 0 ] && echo "--help lists the $(wc -l <"$work/listed.txt") options the README names"
exit "$fail"
