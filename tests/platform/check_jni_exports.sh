#!/usr/bin/env bash
# Checks that a library defines every JNI entry point the Java side calls:
# check_jni_exports.sh LIBRARY NAMES_FILE
set -euo pipefail
defined="$(nm -g --defined-only "$1" 2>/dev/null | awk '{print $NF}' | sort -u)"
missing=0
while read -r name; do
  [ -z "$name" ] && continue
  if ! grep -qx "$name" <<<"$defined"; then
    echo "missing JNI export: $name"
    missing=1
  fi
done <"$2"
[ "$missing" -eq 0 ] && echo "all $(grep -c . "$2") JNI exports present"
exit "$missing"
