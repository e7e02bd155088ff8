#!/bin/bash
# The display layer's own timing, read from the game run with
# GLOOMHAUNT_PRESENT_TIMES set (the layer then reports on its error stream):
#
#   bench/measure_display.sh [BUILD_DIR]     (default: build)
#
# - key press to key[]: a key press flushed to the X server (bench/send_keys)
#   to the layer handing the key to the library, median of 30 presses;
# - a staged frame to the end of its present, in play on the corridor maze;
# - the cost of one present at 1x (640x480 screen), and on a 1920x1080 desktop
#   (with openbox) full screen and in a 2x window, on the credits, which
#   change every frame.
set -u
SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$SRC/build}" && pwd)
export RUN_DIR=$BUILD/run BUILD_DIR=$BUILD GLOOMHAUNT_PRESENT_TIMES=1
source "$SRC/tests/e2e/lib.sh"
source "$SRC/tests/e2e/game_maps.sh"
E2E_TIMEOUT=60
PRESSES=30

median() { sort -g | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
present_line() { grep '^presents:' "$WORK/stderr.txt" | tail -n 1 | sed 's/^presents: //'; }

e2e_setup
write_corridor_map "$WORK/corridor.map" 1

# --- 1x: key latency, the credits, play ---
start_game
wait_title_screen
before=$(grep -c '^key ' "$WORK/stderr.txt")
"$BUILD/bench/send_keys" x $PRESSES >"$WORK/sent.txt" || fail "send_keys failed"
sleep 0.3
grep '^key ' "$WORK/stderr.txt" | tail -n +$((before + 1)) | head -n $PRESSES | cut -d' ' -f2 >"$WORK/got.txt"
KEY_MS=$(paste "$WORK/sent.txt" "$WORK/got.txt" | awk '{printf "%.3f\n", ($2 - $1) / 1e6}' | median)
open_game_menu
click_button $MENU_CREDITS
sleep 5
press_key space
wait_for_screen is_menu
start_custom_map corridor.map
wait_in_play
hold_key Right 3
kill -TERM "$GAME_PID"
wait_exit
ONE_X=$(present_line)
STAGED=$(grep '^frames staged to shown:' "$WORK/stderr.txt" | tail -n 1 | sed 's/^frames staged to shown: //')

# --- 1920x1080 with a window manager: full screen, then a 2x window ---
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
E2E_SCREEN=1920x1080 start_xvfb
openbox --sm-disable >/dev/null 2>&1 &
WM=$!
credits_at_2x() {  # the credits through the scaled buttons, for five seconds
  local wid=""
  until [ -n "$wid" ]; do sleep 0.2; wid=$(xdotool search --onlyvisible --class gloomhaunt | head -n 1); done
  sleep 2
  read -r x1 y1 x2 y2 <<<"$TITLE_GAME"
  click $((320 + x1 + x2)) $((60 + y1 + y2))
  sleep 1.5
  read -r x1 y1 x2 y2 <<<"$MENU_CREDITS"
  click $((320 + x1 + x2)) $((60 + y1 + y2))
  sleep 5
  kill -TERM "$GAME_PID"
  wait_exit
}
rm -f display.cfg
start_game
credits_at_2x
FULL=$(present_line)
printf 'full_screen = no\n' >display.cfg
start_game
credits_at_2x
WINDOW=$(present_line)
kill "$WM" 2>/dev/null

echo "| Figure | measured |"
echo "|---|---|"
echo "| key press sent to key[] set, median of $PRESSES | $KEY_MS ms |"
echo "| whole frame staged to presented, in play | $STAGED |"
echo "| present, 640x480 screen (1x), credits and play | $ONE_X |"
echo "| present, 1920x1080 full screen (2x), credits | $FULL |"
echo "| present, 1280x960 window (2x), credits | $WINDOW |"
e2e_pass >/dev/null
