#!/usr/bin/env bash
# Fails when a layer includes what it must not: engine/ only engine/ and
# common/json11, platform/ no game code. check_layering.sh [SOURCE_ROOT]
# Includes resolve as the compiler finds them (the including file's folder for
# quoted ones, then the project's include folders); what resolves nowhere in
# the tree is a system or library header and allowed, except generated
# protobuf headers, which belong to the game.
set -euo pipefail
ROOT="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
GAME_DIRS=(app core components extesions common/support sdk uifile particles proto)
# Folders on the include path, in the order the game's targets list them.
INCLUDE_DIRS=("" common app common/support sdk)

# Prints the tree-relative path an include resolves to, or nothing.
resolve() {
  local from_dir="$1" quoted="$2" name="$3" dir
  if [ "$quoted" = 1 ] && [ -f "$ROOT/$from_dir/$name" ]; then
    realpath -m --relative-to="$ROOT" "$ROOT/$from_dir/$name"
    return
  fi
  for dir in "${INCLUDE_DIRS[@]}"; do
    if [ -f "$ROOT/${dir:+$dir/}$name" ]; then
      realpath -m --relative-to="$ROOT" "$ROOT/${dir:+$dir/}$name"
      return
    fi
  done
}

is_game() {
  local path="$1" dir
  for dir in "${GAME_DIRS[@]}"; do
    case "$path" in "$dir"/*) return 0 ;; esac
  done
  return 1
}

violations=0
checked=0
check_layer() {
  local layer="$1" file rel line quoted name target bad
  [ -d "$ROOT/$layer" ] || return 0
  while IFS= read -r -d '' file; do
    rel="${file#"$ROOT"/}"
    while IFS=$'\t' read -r line quoted name; do
      checked=$((checked + 1))
      target="$(resolve "$(dirname "$rel")" "$quoted" "$name")"
      bad=""
      if [ "$layer" = engine ]; then
        if [ -n "$target" ]; then
          case "$target" in engine/* | common/json11/*) ;; *) bad="engine may include only engine/ and common/json11" ;; esac
        elif [[ "$name" == *.pb.h ]]; then
          bad="engine may include only engine/ and common/json11"
        fi
      else
        if { [ -n "$target" ] && is_game "$target"; } || { [ -z "$target" ] && [[ "$name" == *.pb.h ]]; }; then
          bad="platform must not include game code"
        fi
      fi
      if [ -n "$bad" ]; then
        echo "$rel:$line: includes ${target:-$name}: $bad"
        violations=$((violations + 1))
      fi
    done < <(awk '
      match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^">]+[">]/) {
        s = substr($0, RSTART, RLENGTH); sub(/^[ \t]*#[ \t]*include[ \t]*/, "", s)
        q = (substr(s, 1, 1) == "\"") ? 1 : 0
        print FNR "\t" q "\t" substr(s, 2, length(s) - 2)
      }' "$file")
  done < <(find "$ROOT/$layer" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \) -print0 | sort -z)
}

check_layer engine
check_layer platform
if [ "$violations" -gt 0 ]; then
  echo "layering: $violations forbidden include(s)"
  exit 1
fi
echo "layering: $checked includes of engine/ and platform/ keep to their layers"
