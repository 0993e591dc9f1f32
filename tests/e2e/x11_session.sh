# Shared by the end-to-end scripts: a private X display, the game started on it, its window found.
# Source it; it sets DISPLAY, XDG_DATA_HOME (a fresh folder) and cleans up on exit.

start_display() {
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
      done
      kill "$XVFB_PID" 2>/dev/null
    fi
  done
  echo "no free X display" >&2
  return 1
}

# Waits for a window with exactly this name; prints its id.
wait_for_window() {
  local name=$1 id
  for _ in $(seq 100); do
    id=$(xdotool search --name "^${name}\$" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

cleanup_session() {
  [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  [ -n "${DATA_DIR:-}" ] && rm -rf "$DATA_DIR"
}

DATA_DIR=$(mktemp -d)
export XDG_DATA_HOME="$DATA_DIR"
export SDL_AUDIODRIVER=dummy
trap cleanup_session EXIT
