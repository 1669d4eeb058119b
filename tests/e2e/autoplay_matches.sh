#!/usr/bin/env bash
# The scripted player plays whole matches from the lobby: every match ends with a winner and one line, a run on a
# fresh save replays byte for byte from its seed, and another seed plays other matches. Two matches a run, so the
# second starts only if the player got past the first one's result window back to the lobby.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
matches=2

play() {  # seed, data folder, output file, matches
  "$exe" --headless --autoplay --matches "$4" --seed "$1" --data-dir "$2" --log-level error >"$3" ||
    fail "seed $1 exited $?: $(cat "$3")"
}
play 1 "$work/first" "$work/first.txt" "$matches"
play 1 "$work/again" "$work/again.txt" "$matches"
play 2 "$work/other" "$work/other.txt" 1

[ "$(wc -l <"$work/first.txt")" -eq "$matches" ] || fail "expected $matches lines: $(cat "$work/first.txt")"
line='^match [0-9]+ winner=(player|enemy) rounds=[0-9]+ lives=[0-9]+:[0-9]+ seconds=[0-9]+\.[0-9] units=[0-9]+:[0-9]+ seed=1$'
while read -r l; do
  grep -Eq "$line" <<<"$l" || fail "malformed match line: $l"
  grep -Eq 'lives=0:|:0 seconds' <<<"$l" || fail "a match ended with lives on both sides: $l"
done <"$work/first.txt"
cmp -s "$work/first.txt" "$work/again.txt" || fail "the same seed on a fresh save played differently:
$(diff "$work/first.txt" "$work/again.txt")"
head -1 "$work/first.txt" | sed 's/ seed=[0-9]*$//' >"$work/first.cut"
sed 's/ seed=[0-9]*$//' "$work/other.txt" >"$work/other.cut"
cmp -s "$work/first.cut" "$work/other.cut" && fail "seeds 1 and 2 played the same matches"
echo "autoplay matches: ok"
