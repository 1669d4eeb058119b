#!/usr/bin/env bash
# Saves that cannot be used through the real executable: --print-progress fails, nothing hangs, nothing is replaced.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
root=$(mktemp -d); trap 'rm -rf "$root"' EXIT

# Runs --print-progress on data folder $1; it must fail within the time limit, print nothing and name $2 in an error.
expect_refused() {
  local data=$1 named=$2 out err status
  out=$(timeout 30 "$exe" --print-progress --data-dir "$data" --log-level error 2>"$root/err")
  status=$?
  err=$(cat "$root/err")
  [ "$status" -ne 124 ] || fail "--print-progress hung on $data"
  [ "$status" -ne 0 ] || fail "--print-progress exited 0 on $data: $out"
  [ -z "$out" ] || fail "--print-progress printed a document that was never saved: $out"
  grep -q "error.*$named" <<<"$err" || fail "no error names $named: $err"
}

data="$root/pipe"; mkdir -p "$data/prefs"; mkfifo "$data/prefs/Tarvolin_PlayerProgress"
expect_refused "$data" "$data/prefs/Tarvolin_PlayerProgress"
[ -p "$data/prefs/Tarvolin_PlayerProgress" ] || fail "the named pipe was replaced"

data="$root/folder"; mkdir -p "$data/prefs/Tarvolin_PlayerProgress"
expect_refused "$data" "$data/prefs/Tarvolin_PlayerProgress"
timeout 30 "$exe" --headless --frames 5 --data-dir "$data" --log-level off || fail "a run on an unreadable save exited $?"
[ -d "$data/prefs/Tarvolin_PlayerProgress" ] || fail "the folder at the save path was replaced"
[ "$(ls -A "$data/prefs")" = Tarvolin_PlayerProgress ] || fail "something was saved beside it: $(ls -A "$data/prefs")"

# Too long to be a document: moved aside whole, unread, and a new document is saved in its place.
data="$root/huge"; mkdir -p "$data/prefs"; truncate -s 1G "$data/prefs/Tarvolin_PlayerProgress"
timeout 30 "$exe" --print-progress --data-dir "$data" --log-level off >/dev/null || fail "--print-progress on an oversized save exited $?"
kept=$(ls "$data/prefs" | grep '^Tarvolin_PlayerProgress\.corrupt-') || fail "the oversized save was not kept aside"
[ "$(stat -c %s "$data/prefs/$kept")" -eq 1073741824 ] || fail "the oversized save was cut or changed"
[ "$(stat -c %s "$data/prefs/Tarvolin_PlayerProgress")" -lt 100000 ] || fail "no new document was saved"

data="$root/a-file"; echo "not a folder" >"$data"
expect_refused "$data" "$data"
[ "$(cat "$data")" = "not a folder" ] || fail "the file in place of the data folder was changed"

data="$root/ok"; mkdir -p "$data/prefs"; echo half >"$data/prefs/.Tarvolin_PlayerProgress.tmp.999999999.0"
timeout 30 "$exe" --print-progress --data-dir "$data" --log-level warning >/dev/null || fail "--print-progress on a usable folder exited $?"
[ ! -e "$data/prefs/.Tarvolin_PlayerProgress.tmp.999999999.0" ] || fail "a temporary file of an ended write was left"
echo "hostile saves: ok"
