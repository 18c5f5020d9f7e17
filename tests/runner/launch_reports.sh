#!/usr/bin/env bash
# One launch that plays every sample level, printing every log line: the SDK's
# start runs each of its steps once, in its order; a new
# player's levels 5 and 7 each name the gift box they opened; the launch's line on
# full-screen ads counts at least one interstitial shown.
# Usage: launch_reports.sh RUNNER ARGS...   (ARGS without --launches)
set -euo pipefail
runner="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" --launches 1 --verbose "$@" >"$work/out.txt" 2>"$work/log.txt"
fail() {
  echo "$1" >&2
  exit 1
}

# The start's steps: once each, the first and last where the start puts them,
# the ad layer after the user statistics and before the prices are read.
grep -o 'SDK start: [A-Za-z_:0-9]*' "$work/log.txt" | sed 's/^SDK start: //' >"$work/steps.txt"
[[ -s "$work/steps.txt" ]] || fail "the log names no step of the SDK's start"
if sort "$work/steps.txt" | uniq -d | grep . >&2; then fail "a step of the SDK's start above ran twice"; fi
[[ "$(head -n 1 "$work/steps.txt")" == "AdTimeCountUtils::setInGameTimeStart" ]] ||
  fail "the SDK's start does not begin with the in-game time: $(head -n 1 "$work/steps.txt")"
[[ "$(tail -n 1 "$work/steps.txt")" == "AdWorthEventUtils::sendTotalWorthForEventByGame" ]] ||
  fail "the SDK's start does not end with the worth report: $(tail -n 1 "$work/steps.txt")"
line_of() { grep -n -x "$1" "$work/steps.txt" | cut -d: -f1; }
gtuser="$(line_of 'GTUser::setup')" ads="$(line_of 'AdUtils::init')" prices="$(line_of 'AdWorthUtils::readEcpmFromServer')"
[[ -n "$gtuser" && -n "$ads" && -n "$prices" && "$gtuser" -lt "$ads" && "$ads" -lt "$prices" ]] ||
  fail "the user statistics, the ad layer and the price reading start out of order ($gtuser, $ads, $prices)"

# The gift boxes of a new player's levels 5 and 7.
for level in 5 7; do
  grep -E "^level $level( \([^)]*\))?: " "$work/out.txt" | grep -q ', gift box ' ||
    fail "the line of level $level names no gift box: $(grep -E "^level $level( \([^)]*\))?: " "$work/out.txt")"
done

# The full-screen ads the launch showed.
ads_line="$(grep -E '^ads: [0-9]+ interstitials? and [0-9]+ videos? shown$' "$work/out.txt")" ||
  fail "no line on the launch's full-screen ads"
shown="$(sed -E 's/^ads: ([0-9]+) .*/\1/' <<<"$ads_line")"
[[ "$shown" -ge 1 ]] || fail "the launch showed no interstitial: $ads_line"
cat "$work/out.txt"
