#!/usr/bin/env bash
# Between equals the side whose units act first in a frame wins, so a mirror match of a kind without chance must go
# to the player on one seed and to the opponent on the next: neither side of the scene has the first move for good.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

winner() {  # winner SEED: who won the TeslaCannon mirror match on that seed
  timeout 100 "$exe" --headless --scene Skirmish --kinds TeslaCannon --units 3 --seed "$1" --data-dir "$out/data" \
    --log-level info 2>&1 | sed -n 's/.*skirmish result: winner=\([A-Za-z]*\).*/\1/p'
}

odd=$(winner 1)
even=$(winner 2)
[ -n "$odd" ] && [ -n "$even" ] || fail "a mirror match gave no result line"
[ "$odd" != "$even" ] || fail "the same side won the mirror match on seeds 1 and 2 ($odd)"
echo "skirmish mirror: ok"
