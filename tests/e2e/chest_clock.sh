#!/usr/bin/env bash
# The chest timers' development aids on a fresh save: two matches win a chest, --start-chests starts
# it opening (and never a second one), a clock moved past its time left shows it ready, and that is what is saved.
# Both aids are refused without --dev.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
data="$work/data"

for aid in "--start-chests" "--clock-offset 60"; do
  # shellcheck disable=SC2086
  err=$("$exe" $aid --print-progress --data-dir "$data" 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$aid' without --dev exited $rc, expected 2"
  grep -q "^tarvolin: ${aid%% *} is a development aid: add --dev$" <<<"$err" || fail "'$aid' without --dev: $err"
done
[ ! -e "$data" ] || fail "a refused command line made the data folder"

chests() {  # the held chests of the printed document, one a line; extra flags before it
  local doc
  doc=$("$exe" "$@" --print-progress --data-dir "$data" 2>"$work/log") ||
    fail "--print-progress $* exited $?: $(cat "$work/log")"
  grep -o '"chestsStates":\[[^]]*\]' <<<"$doc" | grep -o '{[^}]*}'
}
opening_count() { grep -c '"IsOpening":true' <<<"$1"; }

# A run that ends with its last match saves no chest from it (its result window is never left): in a run of two, the
# first match's chest is saved.
"$exe" --headless --autoplay --matches 2 --seed 3 --data-dir "$data" --log-level error >/dev/null ||
  fail "two matches exited $?"
won=$(chests --log-level error)
[ -n "$won" ] || fail "no chest was won in two matches"
# The scripted player starts a won chest from the lobby's chest row, one timer at a time.
grep -q '"OpenStartTime":"[0-9]' <<<"$won" || fail "the scripted player did not start the won chest: $won"
[ "$(opening_count "$won")" -le 1 ] || fail "the scripted player started two chests: $won"

# The aids below start from that chest back in its waiting state.
id=$(head -n 1 <<<"$won" | grep -o '"ID":[0-9]*' | cut -d: -f2)
printf '{"isMatchTutorialComplete":true,"chestsData":{"chestsStates":[{"ID":%s,"IsOpening":false,"CanBeOpened":false,"OpenStartTime":"","TimeLeft":1}],"chestsReceivedCount":1}}' \
  "$id" >"$data/prefs/Tarvolin_PlayerProgress"

opening=$(chests --dev --start-chests)
first=$(head -n 1 <<<"$opening")
grep -Eq '"IsOpening":true,"CanBeOpened":false,"OpenStartTime":"[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9:]{8}","TimeLeft":[1-9]' \
  <<<"$first" || fail "--start-chests did not start the first chest: $opening"
[ "$(opening_count "$opening")" -eq 1 ] || fail "more than one chest is opening: $opening"
id=$(grep -o '"ID":[0-9]*' <<<"$first" | cut -d: -f2)
grep -q "chest $id (slot 1 of [0-9]*) started opening" "$work/log" || fail "the start is not logged: $(cat "$work/log")"

again=$(chests --dev --start-chests)
[ "$(opening_count "$again")" -eq 1 ] || fail "a second chest started opening: $again"
grep -q "is opening already" "$work/log" || fail "why no chest started is not logged: $(cat "$work/log")"

# Whatever its authored time, a clock moved on by the time left (and a second for the stored whole seconds) is past it.
left=$(grep -o '"TimeLeft":[0-9]*' <<<"$first" | cut -d: -f2)
offset=$((left + 2))
ready=$(chests --dev --clock-offset "$offset" --log-level warning | head -n 1)
grep -q '"IsOpening":false,"CanBeOpened":true,.*"TimeLeft":0' <<<"$ready" ||
  fail "a clock $offset s on does not show the chest ready: $ready"
saved=$(chests --log-level warning | head -n 1)
grep -q '"CanBeOpened":true' <<<"$saved" || fail "the ready chest was not saved: $saved"
echo "chest clock: ok"
