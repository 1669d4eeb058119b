#!/usr/bin/env bash
# The scripted player's and the storyboard's flags: documented, bad values refused with one clear line, and a
# storyboard folder that cannot be made fails the run.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

out=$("$exe" --help) || fail "--help exited $?"
for flag in --autoplay --policy --matches --screenshots --every; do
  grep -q -- "$flag" <<<"$out" || fail "--help does not mention $flag"
done

bad_runs=(
  "--headless --autoplay --policy clever"
  "--headless --autoplay --matches 0"
  "--headless --autoplay --matches x"
  "--headless --matches 3"
  "--headless --policy greedy"
  "--autoplay"
  "--headless --autoplay --scene Sandbox"
  "--headless --screenshots $work/shots"
  "--headless --every 2"
  "--headless --screenshots $work/shots --every 0"
  "--headless --screenshots $work/shots --every -1"
  "--headless --screenshots $work/shots --every inf"
)
for bad in "${bad_runs[@]}"; do
  # shellcheck disable=SC2086
  err=$("$exe" $bad 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$bad' exited $rc, expected 2"
  [ "$(grep -c '^tarvolin: ' <<<"$err")" -eq 1 ] || fail "'$bad' gave no one-line error: $err"
done
[ ! -e "$work/shots" ] || fail "a refused command line made the storyboard folder"

echo "not a folder" >"$work/file"
err=$("$exe" --headless --frames 3 --data-dir "$work/data" --screenshots "$work/file" --every 1 2>&1); rc=$?
[ $rc -ne 0 ] || fail "a storyboard into a file exited 0"
grep -q "$work/file" <<<"$err" || fail "the storyboard error does not name the folder: $err"

"$exe" --headless --frames 30 --data-dir "$work/data" --screenshots "$work/new/shots" --every 0.25 --log-level warning ||
  fail "a storyboard run exited $?"
count=$(find "$work/new/shots" -name 'frame_*s.png' | wc -l)
[ "$count" -ge 2 ] || fail "a storyboard of 0.5 s every 0.25 s wrote $count pictures"
echo "autoplay flags: ok"
