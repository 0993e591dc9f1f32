#!/usr/bin/env bash
# Without a display the game says so on standard error and ends with exit code 1.
set -u
build=$1
err=$(mktemp)
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$(mktemp -d)" \
  timeout 20 "$build/zelmora" 2>"$err"
code=$?
message=$(cat "$err")
rm -f "$err"
[ "$code" -eq 1 ] || { echo "FAIL: exit code $code, expected 1"; exit 1; }
echo "$message" | grep -q "no display" || { echo "FAIL: no clear message; stderr was: $message"; exit 1; }
echo "no display: 1 passed, 0 failed"
