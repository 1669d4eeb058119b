#!/usr/bin/env bash
# The UIGallery developer scene drawn offscreen: a portrait picture showing the kit's panel and buttons, the popup
# closed until its button opens it.
set -u
exe=$1 check=$3
fail() { echo "FAIL: $*"; exit 1; }
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
shot="$out/gallery.png"

"$exe" --scene UIGallery --screenshot "$shot" --seconds 1 --seed 5 --data-dir "$out/data" --log-level warning \
  || fail "the run exited $?"
"$check" size "$shot" 540 960 >/dev/null || fail "gallery.png is not 540 x 960"
# Colours from assets/Parameters/Palette.json: the screen's panel, the secondary buttons, and the popup's Close
# button (danger), which must not show before the popup is opened.
share=$("$check" colour "$shot" 0 1 '#FFF3D9' 20 0.05) || fail "too little panel colour ($share)"
share=$("$check" colour "$shot" 0 1 '#2F8BDB' 20 0.005) || fail "too little secondary-button colour ($share)"
share=$("$check" colour "$shot" 0 1 '#E8483F' 20 0.001) && fail "the popup shows at the start ($share)"
echo "ui gallery: ok"
