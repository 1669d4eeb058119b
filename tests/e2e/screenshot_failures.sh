#!/usr/bin/env bash
# A screenshot that cannot be written ends the run with a non-zero exit and one error naming the place; it never
# claims to have been written.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
touch "$out/plain-file"

for target in /dev/full "$out/no-such-folder/shot.png" "$out/plain-file/shot.png"; do
  log=$("$exe" --scene Sandbox --screenshot "$target" --seconds 0 --data-dir "$out/data" 2>&1 >/dev/null); rc=$?
  [ $rc -ne 0 ] || fail "writing to $target exited 0"
  grep -q "error.*cannot write the screenshot '$target'" <<<"$log" || fail "no error for $target: $log"
  grep -q "written" <<<"$log" && fail "the run claims $target was written: $log"
done
[ -e "$out/no-such-folder" ] && fail "a folder was created for the screenshot"
echo "screenshot failures: ok"
