#!/usr/bin/env bash
# Plays every sample level in a writable folder of its own and checks that the
# stars each won level's line prints are the stars its saved record holds (the
# level-progress text: 3 base-62 digits of count, then per level one stars digit
# and 3 score digits).
# Usage: stars_match_save.sh RUNNER ARGS...
set -euo pipefail
runner="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" --writable "$work/writable" "$@" >"$work/out.txt" 2>"$work/log.txt"
store="$(find "$work/writable" -name UserDefault.xml | head -n 1)"
if [[ -z "$store" ]]; then
  echo "no stored settings in the writable folder" >&2
  exit 1
fi
progress="$(grep -A1 '<key>levelData3</key>' "$store" | sed -n 's:.*<string>\(.*\)</string>.*:\1:p')"
digit() {
  local c="$1"
  case "$c" in
    [0-9]) echo $(( $(printf '%d' "'$c") - 48 )) ;;
    [A-Z]) echo $(( $(printf '%d' "'$c") - 55 )) ;;
    [a-z]) echo $(( $(printf '%d' "'$c") - 61 )) ;;
    *) echo -1 ;;
  esac
}
won=0
while IFS= read -r line; do
  level="$(sed -E 's/^level ([0-9]+) .*/\1/' <<<"$line")"
  printed="$(sed -E 's/.*: won, stars ([0-9]+),.*/\1/' <<<"$line")"
  at=$(( 3 + 4 * (level - 1) ))
  saved="$(digit "${progress:$at:1}")"
  if [[ "$saved" != "$printed" ]]; then
    echo "level $level: printed stars $printed, saved $saved ($line)" >&2
    exit 1
  fi
  won=$((won + 1))
done < <(grep -E '^level [0-9]+ .*: won, stars ' "$work/out.txt")
if (( won == 0 )); then
  echo "no level was won" >&2
  cat "$work/out.txt" >&2
  exit 1
fi
echo "$won won levels print the stars they saved"
