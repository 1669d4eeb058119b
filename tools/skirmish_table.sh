#!/usr/bin/env bash
# Fights every unit kind against every other in headless Skirmish scenes (card level 0) and prints the win rate
# of the row kind (the player side) against the column kind, a draw counting half, with each row's average and the
# draws. Each side fields what one spawn card of its kind places in a match (CardsBank's unitsCount, which the
# program reads itself), or with --units N that many units. Needs the release build (build/release/app/tarvolin);
# bash, coreutils and awk only. Everything a run writes stays in one temporary folder, removed on exit.
set -euo pipefail

usage() {
    echo "usage: $0 [--seeds N] [--jobs J] [--arena A] [--units N|card]" >&2
    echo "  --seeds N  seeds 1..N per pairing (default 10)" >&2
    echo "  --jobs J   skirmishes run at once (default 4)" >&2
    echo "  --arena A  the arena's ground and buildings, 1 to 5; 0 for flat ground without buildings (default 1)" >&2
    echo "  --units U  units a side: 'card' for one spawn card's worth of the kind, or a number (default card)" >&2
    exit 2
}

seeds=10
jobs=4
arena=1
units=card
while [[ $# -gt 0 ]]; do
    [[ $# -ge 2 ]] || usage
    case "$1" in
        --seeds) seeds=$2 ;;
        --jobs) jobs=$2 ;;
        --arena) arena=$2 ;;
        --units) units=$2 ;;
        *) usage ;;
    esac
    shift 2
done
for number in "$seeds" "$jobs" "$arena"; do
    [[ "$number" =~ ^[0-9]+$ ]] || { echo "$0: '$number' is not a whole number" >&2; usage; }
done
[[ "$units" == card || "$units" =~ ^[1-9][0-9]*$ ]] ||
    { echo "$0: --units needs 'card' or a whole number from 1, not '$units'" >&2; usage; }
((seeds >= 1 && jobs >= 1)) || { echo "$0: --seeds and --jobs need at least 1" >&2; usage; }

exe="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/release/app/tarvolin"
if [[ ! -x "$exe" ]]; then
    echo "$0: no release build at $exe; build it with:" >&2
    echo "  cmake --preset release && cmake --build --preset release --target tarvolin" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program names the kinds it knows when refused an unknown one; asking it keeps this list from going stale.
kinds=$("$exe" --headless --data-dir "$work/ask" --scene Skirmish --kinds '?' 2>&1 |
    sed -n 's/.*unit kinds from \(.*\) (or all).*/\1/p' | tr -d ',' || true)
if [[ -z "$kinds" ]]; then
    echo "$0: $exe did not list its unit kinds" >&2
    exit 1
fi

arenaFlag=""
((arena == 0)) || arenaFlag="--arena $arena"
for row in $kinds; do
    for col in $kinds; do
        for ((seed = 1; seed <= seeds; ++seed)); do echo "$row $col $seed"; done
    done
done >"$work/jobs"

# One line per skirmish, "ROW COL SEED WINNER", WINNER "error" when the program gave no result line; each run keeps
# its preferences in a folder of its own so parallel runs never share one.
export exe work arenaFlag units
xargs -P "$jobs" -L 1 bash -c '
    dir="$work/run-$1-$2-$3"
    mkdir -p "$dir"
    # shellcheck disable=SC2086 # arenaFlag is a flag and its value, or nothing
    winner=$(timeout 600 "$exe" --headless --data-dir "$dir" --scene Skirmish --kinds "$1" --vs "$2" \
        --units "$units" $arenaFlag --seed "$3" --log-level info 2>&1 |
        sed -n "s/.*skirmish result: winner=\([A-Za-z]*\).*/\1/p" | head -n 1)
    rm -rf "$dir"
    echo "$1 $2 $3 ${winner:-error}" >"$work/result-$1-$2-$3"
' _ <"$work/jobs"
cat "$work"/result-* >"$work/results"

awk -v kinds="$kinds" -v seeds="$seeds" -v units="$units" '
    { score[$1, $2] += $4 == "Player" ? 1 : $4 == "none" ? 0.5 : 0
      runs[$1, $2] += $4 != "error"
      if ($4 == "none") { draws[$1]++; total++ }
      if ($4 == "error") { errors++; failed = failed "\n  " $1 " vs " $2 " seed " $3 } }
    END {
        n = split(kinds, kind, " ")
        printf "%-13s", "row vs col"
        for (c = 1; c <= n; ++c) printf " %5.5s", kind[c]
        printf " | %5s %5s\n", "avg", "draws"
        for (r = 1; r <= n; ++r) {
            printf "%-13s", kind[r]
            sum = 0; counted = 0
            for (c = 1; c <= n; ++c) {
                if (runs[kind[r], kind[c]] == 0) { printf " %5s", "-"; continue }
                rate = score[kind[r], kind[c]] / runs[kind[r], kind[c]]
                printf " %5.2f", rate
                sum += rate; ++counted
            }
            printf " | %5.2f %5d\n", counted ? sum / counted : 0, draws[kind[r]]
        }
        printf "%d seeds per pairing, %s units a side, %d draws in all\n", seeds, units, total
        if (errors) { printf "%d skirmishes gave no result:%s\n", errors, failed > "/dev/stderr"; exit 1 }
    }' "$work/results"
