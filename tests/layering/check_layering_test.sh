#!/usr/bin/env bash
# The layering check on a fixture tree: it must fail, naming exactly the
# forbidden includes (and none of the allowed ones) listed in expected.txt.
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
actual="$("$HERE/check_layering.sh" "$HERE/fixtures/tree")"
status=$?
if [ "$status" -ne 1 ]; then
  echo "expected exit 1 on the fixture tree, got $status"
  exit 1
fi
if ! diff -u "$HERE/fixtures/expected.txt" - <<<"$actual"; then
  echo "the check's report differs from the expected one"
  exit 1
fi
echo "the check refuses every forbidden include of the fixture tree"
