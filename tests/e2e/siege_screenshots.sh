#!/usr/bin/env bash
# The developer scene Siege drawn offscreen two and twenty seconds in: both buildings stand at first; by the end
# the opponent's footmen have broken the player's (the left half of the picture), while the opponent's stands.
# Debris fades soon after it lands, so what is measured is the stone left standing on each side.
set -u
exe=$1
check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

stone='#A7ABB8'   # the stone face of the keep's pieces (its authored sprites)
player='#3A7BD5'  # the player's flag and emblem
enemy='#F2802A'   # the opponent's

shoot() {  # shoot NAME SECONDS
  "$exe" --scene Siege --building StoneKeep --screenshot "$out/$1.png" --seconds "$2" --seed 7 --data-dir "$out/data" \
    --log-level warning || fail "the Siege run of $2 s exited $?"
  [ -s "$out/$1.png" ] || fail "no screenshot written at $2 s"
}
shoot standing 2
shoot broken 20

"$check" colour "$out/standing.png" 0 1 "$player" 16 0.0005 >/dev/null || fail "no player emblem at 2 s"
"$check" colour "$out/standing.png" 0 1 "$enemy" 16 0.0005 >/dev/null || fail "no opponent emblem at 2 s"
# The player's building stands left of the middle, the opponent's right of it.
before=$("$check" colour "$out/standing.png" 0.3 0.7 "$stone" 10 0.05 0 0.5) || fail "too little standing stone at 2 s ($before)"
after=$("$check" colour "$out/broken.png" 0.3 0.7 "$stone" 10 0 0 0.5) || fail "cannot measure the picture at 20 s"
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b * 0.5) }' || fail "the player's building barely broke: stone $before at 2 s, $after at 20 s"
theirs=$("$check" colour "$out/broken.png" 0.3 0.7 "$stone" 10 0.05 0.5 1) || fail "the opponent's building fell too ($theirs)"
echo "siege screenshots: ok (player stone $before -> $after, opponent $theirs)"
