#!/bin/sh
# Plants each kind of broken include in a tiny tree and expects check_includes.sh to fail naming it; a tree that
# keeps the rules must pass. Usage: check_includes_test.sh CHECKER
set -eu

checker=${1:?usage: check_includes_test.sh CHECKER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# put TREE FILE INCLUDED...: writes FILE in TREE with one include line per INCLUDED.
put() {
  tree=$1 file=$2
  shift 2
  mkdir -p "$work/$tree/$(dirname "$file")"
  : >"$work/$tree/$file"
  for included in "$@"; do printf '#include "%s"\n' "$included" >>"$work/$tree/$file"; done
}

# expect NAME pass|fail [FRAGMENT]: runs the checker on tree NAME; a failure must name FRAGMENT.
expect() {
  name=$1 outcome=$2 fragment=${3:-}
  if sh "$checker" "$work/$name" >"$work/$name.log" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$outcome" ]; then
    echo "case $name: expected the check to $outcome, it did $got:" >&2
    cat "$work/$name.log" >&2
    failures=$((failures + 1))
  elif [ -n "$fragment" ] && ! grep -qF -- "$fragment" "$work/$name.log"; then
    echo "case $name: the message does not name '$fragment':" >&2
    cat "$work/$name.log" >&2
    failures=$((failures + 1))
  fi
}

put clean engine/core/Entity.h "engine/core/Object.h"
put clean engine/physics/Body.cpp "engine/core/Entity.h" "engine/physics/Body.h"
put clean engine/Boot.cpp "engine/physics/Body.h" "engine/core/Entity.h"
put clean game/core/Global.h "engine/core/Entity.h" "game/core/Ids.h"
put clean game/progress/Save.cpp "game/core/Global.h" "engine/physics/Body.h"
expect clean pass

put circle engine/core/Entity.cpp "engine/time/Time.h"
put circle engine/time/Loop.cpp "engine/core/World.h"
expect circle fail "engine/core -> engine/time -> engine/core"

put long_circle engine/a/A.h "engine/b/B.h"
put long_circle engine/b/sub/B.h "engine/c/C.h"
put long_circle engine/c/C.cpp "engine/a/A.h"
expect long_circle fail "engine/a -> engine/b -> engine/c -> engine/a"

put engine_on_game engine/ui/Button.cpp "game/ui/ButtonUI.h"
expect engine_on_game fail "engine/ui/Button.cpp includes game/ui/ButtonUI.h"

put core_on_subsystem game/core/EventBus.h "game/progress/CurrencyData.h"
expect core_on_subsystem fail "game/core/EventBus.h includes game/progress/CurrencyData.h"

mkdir -p "$work/empty"
expect empty fail "neither engine/ nor game/"

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) of the include check went wrong" >&2
  exit 1
fi
echo "the include check caught every planted fault and passed the clean tree"
