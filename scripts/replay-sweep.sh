#!/usr/bin/env bash
# Plays every sample level at each seed FIRST..LAST with --verify-replay and
# prints a levels x seeds tally: replays identical, replays differing (or
# refused), levels stuck. Exits non-zero when any replay differs, any level is
# stuck or a run fails. BUILD_DIR picks the build (default build/), JOBS the runs at once
# (default 4); SWEEP_KEEP=DIR keeps each seed's output there.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
if [ $# -ne 2 ] || ! [[ "$1" =~ ^[0-9]+$ && "$2" =~ ^[0-9]+$ ]] || [ "$1" -gt "$2" ]; then
    echo "usage: $0 FIRST LAST   (seeds, FIRST <= LAST)" >&2
    exit 2
fi
FIRST=$1
LAST=$2
RUNNER="$BUILD_DIR/game_headless"
DATA="$BUILD_DIR/data"
[ -x "$RUNNER" ] || { echo "replay-sweep: no runner at $RUNNER (build first)" >&2; exit 2; }
OUT="${SWEEP_KEEP:-$(mktemp -d)}"
mkdir -p "$OUT"
if [ -n "${SWEEP_KEEP:-}" ]; then trap 'rm -f "$OUT/game_headless"' EXIT; else trap 'rm -rf "$OUT"' EXIT; fi

# A copy of the runner, so a build during the sweep does not change it.
cp "$RUNNER" "$OUT/game_headless"
RUNNER="$OUT/game_headless"
seq "$FIRST" "$LAST" | xargs -P "${JOBS:-4}" -I{} sh -c \
    '"$1" --data "$2" --launches 1 --all-levels --verify-replay --seed {} > "$3/seed-{}.txt" 2>&1; echo $? > "$3/seed-{}.rc"' \
    _ "$RUNNER" "$DATA" "$OUT"

status=0
# One verdict per level and seed: stuck (the play never ended), differs (the
# replay differs or is refused), identical.
for seed in $(seq "$FIRST" "$LAST"); do
    rc=$(cat "$OUT/seed-$seed.rc")
    if [ "$rc" != 0 ]; then
        echo "seed $seed: the runner exited with $rc" >&2
        touch "$OUT/runner-failed"
    fi
    awk -v seed="$seed" '
        /^level [0-9]+ \(.*\): stuck/ { split($2, n, " "); v[n[1] + 0] = "stuck" }
        /^level [0-9]+: replay identical/ { sub(":", "", $2); if (!($2 + 0 in v)) v[$2 + 0] = "identical" }
        /^level [0-9]+: (replay differs|replay refused|no play record)/ {
            print "seed " seed ": " $0 > "/dev/stderr"
            sub(":", "", $2); if (v[$2 + 0] != "stuck") v[$2 + 0] = "differs" }
        END { for (l in v) print l, seed, v[l] }' "$OUT/seed-$seed.txt"
done | sort -n -k1,1 -k2,2 | awk -v first="$FIRST" -v last="$LAST" '
    { level[$1] = 1; count[$1, $3]++; total[$3]++
      if ($3 != "identical") seeds[$1] = seeds[$1] " " $2 "(" $3 ")" }
    END {
        printf "seeds %d-%d\n", first, last
        printf "%-8s %10s %10s %8s\n", "level", "identical", "differing", "stuck"
        n = 0
        for (l in level) order[++n] = l + 0
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (order[j] < order[i]) { t = order[i]; order[i] = order[j]; order[j] = t }
        for (i = 1; i <= n; i++) {
            l = order[i]
            printf "%-8d %10d %10d %8d%s\n", l, count[l, "identical"], count[l, "differs"], count[l, "stuck"], seeds[l]
        }
        printf "%-8s %10d %10d %8d\n", "total", total["identical"], total["differs"], total["stuck"]
        exit (total["differs"] + total["stuck"] > 0)
    }' || status=1
[ ! -e "$OUT/runner-failed" ] || status=1
exit $status
