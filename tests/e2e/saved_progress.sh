#!/usr/bin/env bash
# The saved document through the real executable: first save, printing, edits by hand, an unreadable file.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
doc="$data/prefs/Tarvolin_PlayerProgress"
# A player past the first-match tutorial, so no match starts (and uses up the first arena's access) in the run.
mkdir -p "$data/prefs" && printf '{"isMatchTutorialComplete":true}' > "$doc"

"$exe" --headless --frames 30 --data-dir "$data" --log-level warning || fail "first run exited $?"
[ -f "$doc" ] || fail "no document written at $doc"
keys=$(grep -o '"[A-Za-z]*":' "$doc" | head -n 1)
[ "$keys" = '"isSoundsEnabled":' ] || fail "document does not start with isSoundsEnabled: $(head -c 80 "$doc")"
# Start-up fills the deck of a new player and saves, so the first arena given at start-up is on disk too, last.
grep -q '"deck":\[{*[0-9]' "$doc" || fail "the new player's deck on disk is empty: $(cat "$doc")"
grep -q '"arenasManager":{"arenasProgression":\[{"ArenaLevel":0,[^]]*\]},"grantedPurchases":\[\]}$' "$doc" || fail "arena 0 is not on disk before the granted purchases"

printed=$("$exe" --print-progress --data-dir "$data" --log-level warning) || fail "--print-progress exited $?"
[ "$(wc -l <<<"$printed")" -eq 1 ] || fail "--print-progress printed more than one line"
grep -q '"arenasProgression":\[{"ArenaLevel":0,"ArenaPoints":0,"AccessPurchased":true,"RewardReceived":false}\]' <<<"$printed" \
  || fail "printed document lacks arena 0: $printed"

sed -i 's/"winsCount":0/"winsCount":5/; s/^{/{"someUnknownKey":17,/' "$doc"
printed=$("$exe" --print-progress --data-dir "$data" --log-level warning) || fail "--print-progress after edit exited $?"
grep -q '"winsCount":5' <<<"$printed" || fail "edited winsCount not shown: $printed"
grep -q 'someUnknownKey' <<<"$printed" && fail "unknown key kept: $printed"

printf '{not json' > "$doc"
log=$("$exe" --headless --frames 5 --data-dir "$data" 2>&1 >/dev/null) || fail "run on an unreadable document exited $?"
kept=$(ls "$data/prefs" | grep '^Tarvolin_PlayerProgress\.corrupt-' | head -n 1)
[ -n "$kept" ] || fail "the unreadable text was not kept"
[ "$(cat "$data/prefs/$kept")" = '{not json' ] || fail "kept text differs"
grep -q "error.*$kept" <<<"$log" || fail "no error line names $kept: $log"
grep -q '^{"isSoundsEnabled"' "$doc" || fail "no fresh document saved"
echo "saved progress: ok"
