#!/usr/bin/env bash
# The developer scene Skirmish with 20 footmen a side, drawn six seconds in: the two sides have met on the ground,
# so both sides' colours and both sides' health bars are in the picture, and it differs from the start.
set -u
exe=$1
check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

ground='#8A5A34'  # the Ground's fill colour in assets/Scenes/Skirmish.json
player='#3A7BD5'  # the player's blue: bodies and health bars
enemy='#F2802A'   # the opponent's orange: bodies and health bars
barTrack='#4D3C37'  # the dark track of every health bar (Sprites/Units/HealthBarBack.svg)

shoot() {  # shoot NAME SECONDS
  "$exe" --scene Skirmish --units 20 --screenshot "$out/$1.png" --seconds "$2" --seed 7 --data-dir "$out/data" \
    --log-level warning || fail "the Skirmish run of $2 s exited $?"
  [ -s "$out/$1.png" ] || fail "no screenshot written for $2 s"
}
shoot start 0
shoot fight 6

file="$out/fight.png"
size=$("$check" size "$file" 540 960) || fail "fight.png is $size, expected 540 960"
share=$("$check" colour "$file" 0.8 1 "$ground" 12 0.8) || fail "fight.png: ground colour in the lower band only $share"
# The battle line stands on the ground, in the band just above its top (y = -4 is 70 % down the picture).
share=$("$check" colour "$file" 0.45 0.71 "$player" 20 0.004) || fail "fight.png: too little player blue ($share)"
share=$("$check" colour "$file" 0.45 0.71 "$enemy" 20 0.004) || fail "fight.png: too little enemy orange ($share)"
share=$("$check" colour "$file" 0.45 0.71 "$barTrack" 12 0.0005) || fail "fight.png: no health bars ($share)"
share=$("$check" differ "$out/start.png" "$out/fight.png" 16 0.005) || fail "the pictures at 0 s and 6 s barely differ ($share)"
echo "skirmish screenshot: ok"
