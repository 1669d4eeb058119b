#!/usr/bin/env bash
# The developer scene Sandbox drawn offscreen at its start and two seconds in: a portrait picture with the ground
# along its bottom, both sides' units in view, and things moved in between.
set -u
exe=$1
check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

ground='#8A5A34'  # the Ground's fill colour in assets/Scenes/Sandbox.json
player='#3A7BD5'  # the blue unit's body
enemy='#F2802A'   # the orange unit's body

shoot() {  # shoot NAME RUN-LENGTH-FLAGS...
  local name=$1; shift
  "$exe" --scene Sandbox --screenshot "$out/$name.png" "$@" --seed 7 --data-dir "$out/data" --log-level warning \
    || fail "the Sandbox run with $* exited $?"
  [ -s "$out/$name.png" ] || fail "no screenshot written with $*"
}
shoot start --seconds 0  # at the start: the first frame
shoot later --seconds 2

for picture in start later; do
  file="$out/$picture.png"
  size=$("$check" size "$file" 540 960) || fail "$picture.png is $size, expected 540 960"
  share=$("$check" colour "$file" 0.8 1 "$ground" 12 0.8) || fail "$picture.png: ground colour in the lower band only $share"
  share=$("$check" colour "$file" 0 1 "$player" 24 0.0002) || fail "$picture.png: too little player blue ($share)"
  share=$("$check" colour "$file" 0 1 "$enemy" 24 0.0002) || fail "$picture.png: too little enemy orange ($share)"
done
share=$("$check" differ "$out/start.png" "$out/later.png" 16 0.01) || fail "the pictures at 0 s and 2 s barely differ ($share)"
echo "sandbox screenshots: ok"
