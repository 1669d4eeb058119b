#!/usr/bin/env bash
# Started without any display, the game says so in one line of its own (no library's stray output) and fails.
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT

err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
      "$exe" --seconds 1 --data-dir "$data" --log-level warning 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || fail "exited $rc, expected 1"
[ "$(wc -l <<<"$err")" -eq 1 ] || fail "more than one line: $err"
grep -q '^\[error\] Renderer: cannot open a window: no display' <<<"$err" || fail "not the game's message: $err"
echo "no display: ok"
