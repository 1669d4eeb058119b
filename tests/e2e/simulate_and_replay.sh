#!/usr/bin/env bash
# The balance simulator writes the same files whatever the number of workers and on every run of the same seed;
# every match keeps a replay that plays back to the same state hash, an edited one says the frame where it
# diverged, and a broken one is refused with a message. Three matches: enough to show it, quick for CI.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

"$exe" --simulate 3 --jobs 1 --seed 7 --out "$work/one" 2>"$work/one.log" || fail "--jobs 1 exited $?: $(cat "$work/one.log")"
"$exe" --simulate 3 --jobs 3 --seed 7 --out "$work/three" 2>"$work/three.log" || fail "--jobs 3 exited $?: $(cat "$work/three.log")"
for file in matches.csv cards.csv units.csv cards.svg units.svg match_length.svg; do
  [ -s "$work/one/$file" ] || fail "$file is missing or empty"
  cmp -s "$work/one/$file" "$work/three/$file" || fail "$file differs between 1 and 3 workers"
done
[ "$(wc -l <"$work/one/matches.csv")" -eq 4 ] || fail "matches.csv should hold a header and 3 rows: $(cat "$work/one/matches.csv")"
grep -q '^done: 3 of 3 matches' "$work/one.log" || fail "no summary: $(cat "$work/one.log")"
ls -A "$work/one" | grep -q '^\.simulate' && fail "the simulator left its work folder behind"

# Any row replays alone from its seed.
seed=$(sed -n 2p "$work/one/matches.csv" | cut -d, -f1)
play() { "$exe" --headless --autoplay --matches 1 --seed "$seed" --data-dir "$1" --log-level error >"$1.txt" ||
  fail "seed $seed exited $?"; }
play "$work/a"; play "$work/b"
replay=prefs/Tarvolin_LastReplay
[ -s "$work/a/$replay" ] || fail "the match left no replay in the data folder"
cmp -s "$work/a/$replay" "$work/b/$replay" || fail "the same seed twice recorded different replays"

"$exe" --headless --replay "$work/a/$replay" --log-level error >"$work/replay.txt" ||
  fail "the replay did not end as recorded: $(cat "$work/replay.txt")"
grep -q 'ended as recorded.*state hash [0-9a-f]\{16\}' "$work/replay.txt" || fail "no verdict: $(cat "$work/replay.txt")"

# Move one tap to a corner where nothing can be touched: the run goes another way from there.
python3 - "$work/a/$replay" "$work/edited" <<'PY'
import json, sys
replay = json.load(open(sys.argv[1]))
presses = [i for i, e in enumerate(replay["pointer"]) if e[1] == 0]
i = presses[len(presses) // 2]
while True:
    replay["pointer"][i][2:4] = [1.0, 1.0]
    i += 1
    if i >= len(replay["pointer"]) or replay["pointer"][i][1] == 0: break
json.dump(replay, open(sys.argv[2], "w"))
PY
"$exe" --headless --replay "$work/edited" --log-level error >"$work/edited.txt" && fail "an edited replay passed"
grep -q 'diverged at frame [0-9]' "$work/edited.txt" || fail "no frame of divergence: $(cat "$work/edited.txt")"

head -c 500 "$work/a/$replay" >"$work/cut"
for bad in "$work/cut" "$work/missing" "$work"; do
  "$exe" --headless --replay "$bad" >"$work/bad.txt" 2>&1
  rc=$?
  [ "$rc" -eq 1 ] || fail "replay of $bad exited $rc: $(cat "$work/bad.txt")"
  grep -q 'replay\|regular file' "$work/bad.txt" || fail "no clear message for $bad: $(cat "$work/bad.txt")"
done
echo "simulate and replay: ok"
