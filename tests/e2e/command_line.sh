#!/usr/bin/env bash
# The executable's flags: help, version, bad flags, and a short headless run.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT

out=$("$exe" --help) || fail "--help exited $?"
for flag in --headless --frames --seconds --seed --data-dir --assets --lang --log-level --screenshot --scene --print-progress --dev \
  --start-chests --clock-offset; do
  grep -q -- "$flag" <<<"$out" || fail "--help does not mention $flag"
done

"$exe" --version | grep -Eq '^tarvolin [0-9]+\.[0-9]+' || fail "--version"

for bad in "--bogus" "--frames" "--frames x" "--frames -3" "--seconds nan" "--seed -1" "--log-level loud" "--scene ../First" "--screenshot" "--scene Skirmish --units cards"; do
  # shellcheck disable=SC2086
  err=$("$exe" $bad 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$bad' exited $rc, expected 2"
  [ "$(grep -c '^tarvolin: ' <<<"$err")" -eq 1 ] || fail "'$bad' gave no one-line error: $err"
  grep -q '^usage:' <<<"$err" || fail "'$bad' printed no usage"
done

# The clock offset is whole seconds within 10 years either way.
for bad in "--clock-offset" "--clock-offset x" "--clock-offset 1.5" "--clock-offset +60" "--clock-offset 315569521" \
  "--clock-offset -315569521" "--clock-offset 99999999999999999999"; do
  # shellcheck disable=SC2086
  err=$("$exe" --dev $bad 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$bad' exited $rc, expected 2"
  grep -q '^tarvolin: --clock-offset needs ' <<<"$err" || fail "'$bad' gave no clear error: $err"
done
for edge in 315569520 -315569520; do
  "$exe" --dev --clock-offset "$edge" --print-progress --data-dir "$data" --log-level warning >/dev/null ||
    fail "--clock-offset $edge exited $?"
done

"$exe" --headless --frames 60 --data-dir "$data" --log-level warning || fail "headless 60 frames exited $?"
"$exe" --headless --seconds 0.5 --seed 7 --data-dir "$data" --log-level warning || fail "headless 0.5 s exited $?"
"$exe" --headless --frames 10 --dev --data-dir "$data" --log-level warning || fail "headless --dev exited $?"
echo "command line: ok"
