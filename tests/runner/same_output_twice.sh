#!/usr/bin/env bash
# Runs the runner twice with the same arguments and compares what it printed:
# one seed must give the same output. Every level line must be an outcome (won
# or failed), and at least one level must be won.
# Usage: same_output_twice.sh RUNNER ARGS...
set -euo pipefail
runner="$1"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$runner" "$@" >"$work/first.txt" 2>"$work/first.log"
"$runner" "$@" >"$work/second.txt" 2>"$work/second.log"
cat "$work/first.txt"
if ! diff -u "$work/first.txt" "$work/second.txt"; then
  echo "the two runs printed differently" >&2
  exit 1
fi
if ! grep -q '^level ' "$work/first.txt"; then
  echo "no level was played" >&2
  exit 1
fi
if grep '^level ' "$work/first.txt" | grep -v -E ': (won|failed), ' >&2; then
  echo "a level above ended without an outcome" >&2
  exit 1
fi
if ! grep -q ': won, ' "$work/first.txt"; then
  echo "no level was won" >&2
  exit 1
fi
