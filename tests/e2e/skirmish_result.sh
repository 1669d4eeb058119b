#!/usr/bin/env bash
# Headless skirmishes without --seconds end by themselves with one result line, so a script can run many: a side
# that outnumbers the other wins on flat ground, and on an arena (both buildings up) the run still ends and says so.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
line='skirmish result: winner=(Player|Enemy|none) seconds=[0-9]+\.[0-9]+ player=[0-9]+ enemy=[0-9]+'

run() {  # run NAME ARGS...: the run's log in $out/NAME.log, its exit code checked
  local name=$1; shift
  timeout 100 "$exe" --headless --scene Skirmish --seed 3 --data-dir "$out/data" --log-level info "$@" \
    >"$out/$name.log" 2>&1 || fail "$name exited $? ($(tail -3 "$out/$name.log"))"
  [ "$(grep -cE "$line" "$out/$name.log")" = 1 ] || fail "$name did not log one result line: $(tail -3 "$out/$name.log")"
}

# An even fight ends too; five footmen against one leave the player's side standing and the opponent's gone.
run flat --kinds Footman --vs Footman --units 1
run outnumbered --kinds Footman,Footman,Footman,Footman,Footman --vs Footman --units 1
grep -qE 'winner=Player .* enemy=0$' "$out/outnumbered.log" || fail "five footmen did not beat one: $(grep result "$out/outnumbered.log")"
run arena --kinds Tank --vs Footman --units 2 --arena 1
# One spawn card's worth a side, as the balance table fights them.
run cards --kinds Tank --vs Footman --units card --arena 1
echo "skirmish result: ok"
