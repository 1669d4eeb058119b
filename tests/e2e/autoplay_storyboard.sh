#!/usr/bin/env bash
# A storyboard of the start of an autoplayed match: a picture every two seconds of game time, named so they sort by
# time, each a whole frame of the offscreen view, and the scene changing between them. (A whole match drawn in
# software takes minutes in a debug build; the pictures of one are looked at by hand.)
set -u
exe=$1 check=$3
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

"$exe" --autoplay --seconds 20 --seed 1 --screenshots "$work/board" --every 2 --data-dir "$work/data" \
  --log-level error >"$work/out.txt" || fail "the storyboard run exited $?: $(cat "$work/out.txt")"
ls "$work/board" >"$work/names.txt"
count=$(grep -c '^frame_[0-9]\{6\}\.[0-9]s\.png$' "$work/names.txt")
[ "$count" -eq "$(wc -l <"$work/names.txt")" ] || fail "unexpected files: $(cat "$work/names.txt")"
[ "$count" -eq 11 ] || fail "$count pictures for 0 to 20 s every 2 s: $(cat "$work/names.txt")"
first=$(head -1 "$work/names.txt") last=$(tail -1 "$work/names.txt")
[ "$first" = "frame_000000.0s.png" ] || fail "the first picture is $first"
[ "$last" = "frame_000020.0s.png" ] || fail "the last picture is $last"
"$check" size "$work/board/$last" 540 960 >/dev/null || fail "$last is not 540 x 960"
"$check" differ "$work/board/$first" "$work/board/$last" 8 0.05 >/dev/null || fail "the first and last pictures are alike"
echo "autoplay storyboard: ok"
