#!/usr/bin/env bash
# The developer scene Skirmish with one unit of every kind a side, drawn five seconds in: both sides' colours are in
# the battle band, and the band shows the ranged kinds at work, a lightning chain or the smoke of a bomb or
# cannonball exploding, neither of which is in the picture before the fight starts.
set -u
exe=$1
check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

player='#3A7BD5'     # the player's blue: bodies and health bars
enemy='#F2802A'      # the opponent's orange: bodies and health bars
lightning='#3991D2'  # the player's lightning chain as drawn (Templates/Projectiles/Lightning over its sheet)
smoke='#B4AFA8'      # the smoke of an explosion (VFX/Death, the bombs' and cannonballs' impact effect)

shoot() {  # shoot NAME SECONDS
  "$exe" --scene Skirmish --kinds all --units 1 --screenshot "$out/$1.png" --seconds "$2" --seed 7 \
    --data-dir "$out/data" --log-level warning || fail "the Skirmish run of $2 s exited $?"
  [ -s "$out/$1.png" ] || fail "no screenshot written for $2 s"
}
shoot start 0
shoot fight 5

file="$out/fight.png"
size=$("$check" size "$file" 540 960) || fail "fight.png is $size, expected 540 960"
# The battle line stands on the ground, in the band just above its top (y = -4 is 70 % down the picture).
share=$("$check" colour "$file" 0.5 0.71 "$player" 20 0.002) || fail "fight.png: too little player blue ($share)"
share=$("$check" colour "$file" 0.5 0.71 "$enemy" 20 0.002) || fail "fight.png: too little enemy orange ($share)"
for colour in "$lightning" "$smoke"; do
  share=$("$check" colour "$out/start.png" 0.5 0.71 "$colour" 8 0.0001) &&
    fail "start.png: $colour is there before any shot ($share), so it proves nothing"
done
if ! light=$("$check" colour "$file" 0.5 0.71 "$lightning" 8 0.0003) &&
   ! puff=$("$check" colour "$file" 0.5 0.71 "$smoke" 8 0.0003); then
  fail "fight.png: no lightning ($light) and no explosion smoke ($puff) in the battle band"
fi
echo "skirmish kinds screenshot: ok"
