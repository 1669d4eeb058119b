#!/usr/bin/env bash
# The developer scene Arena draws each of the five arenas alone: a portrait picture with the sky above and the
# ground's soil along the bottom, a different picture for each arena. Also the flags that pick an arena and that
# regenerate an arena's ground, which must refuse anything but an arena number or a template name.
set -u
exe=$1
source=$2
check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

# A shape's fill colour as its arena's template authors it, so the check follows the designers' palette.
fill() {  # fill ARENA ENTITY
  awk -v name="\"name\": \"$2\"" 'index($0, name) { found = 1 } found && /"fillColor"/ { gsub(/[",]/, "", $2); print $2; exit }' \
    "$source/assets/Templates/Levels/Arena$1.json"
}

for n in 1 2 3 4 5; do
  picture="$out/arena-$n.png"
  "$exe" --scene Arena --arena "$n" --screenshot "$picture" --seconds 1 --seed 7 --data-dir "$out/data" --log-level warning \
    || fail "arena $n: the run exited $?"
  size=$("$check" size "$picture" 540 960) || fail "arena-$n.png is $size, expected 540 960"
  soil=$(fill "$n" Deep)
  surface=$(fill "$n" Surface)
  [ -n "$soil" ] && [ -n "$surface" ] || fail "arena $n: no Deep or Surface fill colour in its template"
  share=$("$check" colour "$picture" 0.8 1 "$soil" 12 0.7) || fail "arena-$n.png: soil $soil in the lower band only $share"
  share=$("$check" colour "$picture" 0.6 0.8 "$surface" 12 0.03) || fail "arena-$n.png: surface $surface near y = -4 only $share"
done
for n in 2 3 4 5; do
  share=$("$check" differ "$out/arena-1.png" "$out/arena-$n.png" 24 0.3) || fail "arena $n looks like arena 1 ($share)"
done

for bad in "--arena 0" "--arena 6" "--arena x" "--arena" "--scene Sandbox --arena 2" "--generate-ground 1" \
           "--dev --generate-ground 0" "--dev --generate-ground ../Scenes/First" "--dev --generate-ground /tmp/x" \
           "--dev --generate-ground"; do
  # shellcheck disable=SC2086
  err=$("$exe" $bad 2>&1 >/dev/null); rc=$?
  [ $rc -eq 2 ] || fail "'$bad' exited $rc, expected 2"
  [ "$(grep -c '^tarvolin: ' <<<"$err")" -eq 1 ] || fail "'$bad' gave no one-line error: $err"
done

# Regenerating writes into the assets folder it runs on: a copy of our own here, never the source tree.
cp -r "$source/assets" "$out/assets"
"$exe" --dev --generate-ground 3 --assets "$out/assets" --log-level warning || fail "--generate-ground 3 exited $?"
cmp -s "$source/assets/Templates/Levels/Arena3.json" "$out/assets/Templates/Levels/Arena3.json" \
  || fail "regenerating arena 3 changed its stored ground"
"$exe" --dev --generate-ground Arena5 --assets "$out/assets" --log-level warning || fail "--generate-ground Arena5 exited $?"
err=$("$exe" --dev --generate-ground NoSuchLevel --assets "$out/assets" 2>&1); rc=$?
[ $rc -eq 1 ] || fail "a missing level template exited $rc, expected 1"
grep -q "NoSuchLevel" <<<"$err" || fail "a missing level template was not named: $err"
echo "arena screenshots: ok"
