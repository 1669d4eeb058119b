#!/usr/bin/env bash
# With --dev the game reloads an edited data bank while it runs: a copy of the assets in the test's own folder gets
# a new unit health mid-run; the reload is logged within a second of the edit and the next unit spawned has it.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$out"' EXIT
# A real copy (links followed), given with --assets: the test never edits the real assets.
mkdir -p "$out/assets" && cp -rL "$2/assets/." "$out/assets/" || fail "cannot copy the assets"
bank="$out/assets/DataBanks/UnitsBank.json"
log="$out/run.log"
now() { date +%s.%N; }

# Live reload paces a headless run in real time, so the edit lands while the match is being played.
"$exe" --dev --headless --seconds 20 --autoplay --seed 5 \
  --assets "$out/assets" --data-dir "$out/data" --log-level debug >"$log" 2>&1 &
pid=$!

# Wait for the first card offer of the match: the units' bank is in use and the game is running.
for _ in $(seq 1 300); do grep -q 'Show screen: CardsScreen' "$log" && break; sleep 0.05; done
grep -q 'Show screen: CardsScreen' "$log" || fail "no match started: $(tail -3 "$log")"

# Every level of every unit gets a health no authored level has.
python3 - "$bank" <<'PY' || fail "cannot edit the bank copy"
import json, sys
path = sys.argv[1]
bank = json.load(open(path))
for item in bank["items"]:
    for level in item["levelValues"]:
        level["health"] = 4321
tmp = path + ".tmp"
json.dump(bank, open(tmp, "w"), indent=2)
import os; os.replace(tmp, path)
PY
edited=$(now)
for _ in $(seq 1 40); do grep -q 'reloaded DataBanks/UnitsBank.json' "$log" && break; sleep 0.025; done
seen=$(now)
healthy=$(grep -B100000 'reloaded DataBanks/UnitsBank.json' "$log" | grep -c 'Unit: .* at card level [0-9]*: health')
grep -q 'reloaded DataBanks/UnitsBank.json' "$log" || fail "no reload logged: $(tail -5 "$log")"
python3 -c "import sys; sys.exit(0 if $seen - $edited <= 1.0 else 1)" || fail "the reload took more than a second"
[ "$(grep -c 'reloaded DataBanks/UnitsBank.json' "$log")" = 1 ] || fail "the reload was logged more than once"
# The next unit spawned has the new health.
for _ in $(seq 1 400); do
  [ "$(grep -c 'Unit: .* at card level [0-9]*: health' "$log")" -gt "$healthy" ] && break; sleep 0.05
done
spawned=$(grep 'Unit: .* at card level [0-9]*: health' "$log" | sed -n "$((healthy + 1))p")
[ -n "$spawned" ] || fail "no unit spawned after the reload"
grep -q 'health 4321,' <<<"$spawned" || fail "the unit spawned after the reload has the old health: $spawned"

# A broken edit keeps the last good bank and says which file is wrong.
printf '{"items": [' >"$bank"
for _ in $(seq 1 40); do grep -q 'DataBanks/UnitsBank.json: not reloaded' "$log" && break; sleep 0.025; done
grep -q 'DataBanks/UnitsBank.json: not reloaded' "$log" || fail "the broken bank was not reported: $(tail -5 "$log")"
wait "$pid"; code=$?; pid=
[ "$code" = 0 ] || fail "the run exited $code after the reloads: $(tail -5 "$log")"
echo ok
