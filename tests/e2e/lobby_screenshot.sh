#!/usr/bin/env bash
# The game from start-up: after three seconds the lobby window shows its title and the loading window is gone.
set -u
exe=$1 check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
# A player past the first-match tutorial: a new one would go straight into the tutorial match.
mkdir -p "$out/data/prefs" && printf '{"isMatchTutorialComplete":true}' > "$out/data/prefs/Tarvolin_PlayerProgress"

"$exe" --screenshot "$out/loading.png" --frames 3 --data-dir "$out/data" --seed 2 --log-level warning || fail "loading run exited $?"
"$exe" --screenshot "$out/lobby.png" --seconds 3 --data-dir "$out/data" --seed 2 --log-level warning || fail "lobby run exited $?"
"$check" size "$out/lobby.png" 540 960 >/dev/null || fail "lobby.png is not 540 x 960"
# The loading window dims the whole view (#140E1A); the lobby's title sits on a secondary-blue banner (#2F8BDB).
share=$("$check" colour "$out/loading.png" 0 1 '#140E1A' 24 0.5) || fail "no loading window at the start ($share)"
share=$("$check" colour "$out/lobby.png" 0 1 '#140E1A' 24 0.5) && fail "the loading window is still there ($share)"
share=$("$check" colour "$out/lobby.png" 0.1 0.25 '#2F8BDB' 20 0.2) || fail "no title banner in the lobby ($share)"
echo "lobby: ok"
