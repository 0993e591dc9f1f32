#!/usr/bin/env bash
# The real game opens its window (title " Zelmora", client area 1060 by 670) and a window
# manager's close request ends it with exit code 0 and no save file.
set -u
build=$1
here=$(dirname "$0")
. "$here/x11_session.sh"
start_display || exit 1

"$build/zelmora" &
GAME_PID=$!
window=$(wait_for_window " Zelmora") || { echo "FAIL: no window titled ' Zelmora'"; exit 1; }
size=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
[ "$size" = "1060x670" ] || { echo "FAIL: client area is $size"; exit 1; }
sleep 1
"$build/send-close-request" "$window"
for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$GAME_PID" 2>/dev/null; then echo "FAIL: the game did not end on the close request"; exit 1; fi
wait "$GAME_PID"
code=$?
GAME_PID=
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; exit 1; }
if [ -n "$(find "$DATA_DIR" -type f)" ]; then echo "FAIL: a close request wrote a file"; exit 1; fi
echo "window close: 1 passed, 0 failed"
