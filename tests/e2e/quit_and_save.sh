#!/usr/bin/env bash
# The real game under Xvfb, driven with xdotool: quitting with Esc saves, closing the window
# does not, and a saved game comes back in the next run.
#   quit_and_save.sh ZELMORA PROGRESS_TOOL CLOSE_TOOL quit|resume
#   quit:   an empty data folder, a few arrow keys, Esc: exit code 0, " Saving..." in the title,
#           a file of 109 CR LF lines that passes its checks; then a run closed by its window:
#           exit code 0 and the file unchanged.
#   resume: position, score, move count and order of a saved game come back (seen in the file
#           that a second Esc writes), and a damaged file starts a new game at position 1 with
#           10000 points.
#   unreadable: a good save of mode 200 survives a run quit with Esc: a line on standard error
#           names it while the window is up, before any key; the run ends with exit code 1 and
#           a second line, the file keeps its bytes and its mode.
#           Exit code 77 (skipped) where the mode cannot be made to bind the game.
set -u

game=$1 tool=$2 closer=$3 mode=$4
work=$(mktemp -d /tmp/zelmora-e2e-XXXXXX)
xvfb=""
failures=0

cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Xvfb picks a free display itself and tells its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy
export XDG_DATA_HOME="$work/data"
export HOME="$work/home"
save="$XDG_DATA_HOME/zelmora/Zelmora.dat"

game_pid="" window="" saw_saving=0
runner=()

start_game() {
  "${runner[@]}" "$game" 2>"$work/game.log" &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ Zelmora$' | head -n1)
  if [ -z "$window" ]; then
    fail "no game window"
    return 1
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null
  # The figure fades in before arrows work.
  sleep 1
}

# Holds a key long enough for several keyboard samples (the game reads keys as held).
hold_key() {
  xdotool keydown "$1"
  sleep "${2:-0.1}"
  xdotool keyup "$1" 2>/dev/null
}

# Esc, watching the title while the game saves; returns the game's exit code.
quit_with_esc() {
  saw_saving=0
  xdotool keydown Escape
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" = " Saving..." ] && saw_saving=1
    sleep 0.02
  done
  xdotool keyup Escape 2>/dev/null
  wait_game
}

wait_game() {
  for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "the game did not end"
    kill "$game_pid"
  fi
  wait "$game_pid"
}

show() { "$tool" show "$save"; }

check_file_format() {
  [ -f "$save" ] || { fail "no save file at $save"; return; }
  local lf cr end
  lf=$(tr -cd '\n' <"$save" | wc -c)
  cr=$(tr -cd '\r' <"$save" | wc -c)
  end=$(tail -c 2 "$save" | od -An -tx1 | tr -d ' \n')
  [ "$lf" -eq 109 ] && [ "$cr" -eq 109 ] && [ "$end" = "0d0a" ] || fail "not 109 CR LF lines: $lf LF, $cr CR, ends $end"
  [ "$(grep -c $'\r$' "$save")" -eq 109 ] || fail "a line without CR LF"
  show | grep -q '^checks=1 ' || fail "the file fails its own checks: $(show)"
}

values() { show | sed 's/^checks=[01] valid=[01] //'; }

if [ "$mode" = quit ]; then
  echo "Esc from an empty data folder"
  start_game || exit 1
  for key in Right Down Left Up Right; do hold_key "$key" 0.4; done
  quit_with_esc
  code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after Esc"
  [ "$saw_saving" -eq 1 ] || fail "the title never read ' Saving...'"
  check_file_format

  echo "Closing the window instead"
  cp "$save" "$work/before.dat" 2>/dev/null
  start_game || exit 1
  hold_key Right 0.4
  "$closer" "$window" || fail "could not send the close request"
  wait_game
  code=$?
  [ "$code" -eq 0 ] || fail "exit code $code after closing the window"
  cmp -s "$save" "$work/before.dat" || fail "closing the window changed the save file"

elif [ "$mode" = resume ]; then
  echo "A game saved with moves comes back"
  start_game || exit 1
  for key in Right Down Left Up Right Down; do hold_key "$key" 0.4; done
  quit_with_esc || fail "exit code $? after the first Esc"
  check_file_format
  first=$(values)
  start_game || exit 1
  quit_with_esc || fail "exit code $? after the second Esc"
  [ "$(values)" = "$first" ] || fail "not restored: saved $first, then $(values)"

  echo "A game written from outside comes back"
  "$tool" write "$save" 37 4242 12 5
  written=$(values)
  start_game || exit 1
  quit_with_esc || fail "exit code $?"
  [ "$(values)" = "$written" ] || fail "not restored: written $written, then $(values)"

  echo "A damaged file starts a new game"
  sed -i '108s/Score/score/' "$save"
  start_game || exit 1
  quit_with_esc || fail "exit code $?"
  show | grep -q '^checks=1 valid=1 position=1 score=10000 moves=0 ' || fail "no new game: $(show)"
elif [ "$mode" = unreadable ]; then
  echo "A save the game cannot read survives Esc"
  mkdir -p "$(dirname "$save")"
  "$tool" write "$save" 37 4242 12 5
  chmod 200 "$save"
  cp -p "$save" "$work/before.dat"
  # Root reads any file whatever its mode. Without the two capabilities that let it, the game
  # stays root (display, folders) but mode 200 binds it as it binds the file's owner.
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "skipped: no setpriv to run the game without read override"; exit 77; }
    runner=(setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search)
  fi
  if "${runner[@]}" cat "$save" >/dev/null 2>&1; then
    echo "skipped: the save cannot be made unreadable here"
    exit 77
  fi
  start_game || exit 1
  [ "$(wc -l <"$work/game.log")" -eq 1 ] || fail "not one line on standard error while the game is up"
  grep -q "$save cannot be read (Permission denied)" "$work/game.log" || fail "no line at start naming the save and the reason"
  quit_with_esc
  code=$?
  [ "$code" -eq 1 ] || fail "exit code $code after Esc, expected 1"
  cmp -s "$save" "$work/before.dat" || fail "the unreadable save was changed"
  [ "$(stat -c %a "$save")" = 200 ] || fail "the save's mode is now $(stat -c %a "$save")"
  [ "$(wc -l <"$work/game.log")" -eq 2 ] || fail "not two lines on standard error after Esc"
  tail -n1 "$work/game.log" | grep -q "not saved: $save.*Permission denied" || fail "no line at Esc naming the save and the reason"
else
  echo "unknown mode $mode"
  exit 2
fi

[ "$failures" -eq 0 ] || { echo "game log:"; cat "$work/game.log"; exit 1; }
echo "passed"
