#!/bin/bash
# Takes the README's screenshots from the real game under Xvfb: the title,
# game and editor pictures are the game's own F10 screenshots (editor.pcx,
# kivgame.pcx, kivedit.pcx); the game menu has no screenshot key, so it is
# read from the X screen. All are written as PNG.
#   take_screenshots.sh <build folder> <output folder>
set -u
BUILD=$(cd "$1" && pwd)
OUT=$(mkdir -p "$2" && cd "$2" && pwd)
export RUN_DIR=$BUILD/run
export SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
export BUILD_DIR=$BUILD
source "$SOURCE_DIR/tests/e2e/lib.sh"

MAZE=${MAZE:-03}                 # the built-in maze shown in the editor

e2e_setup
cp "$BUILD/assets/mazes/$MAZE.map" . || fail "no compiled maze $MAZE.map"

to_png() {  # pcx name
  convert "$1" "$OUT/$2.png" || fail "cannot convert $1"
  note "wrote $OUT/$2.png"
}

# The title screen, then the game menu.
start_game
wait_title_screen
move_pointer 639 479
sleep 1
rm -f editor.pcx
hold_key F10 0.2
wait_for_file editor.pcx
to_png editor.pcx title
click_button $TITLE_GAME
move_pointer 639 479
sleep 2.5
import -window root "$OUT/menu.png" || fail "cannot read the screen"
note "wrote $OUT/menu.png"

# A game in play: Kiv runs a little way while the monsters leave home.
click_button $MENU_START_GAME
move_pointer 639 479
sleep 2.5
hold_key ${FIRST_KEY:-Left} ${FIRST_HOLD:-0.8}
# A lost life waits for SPACE and F10 does nothing meanwhile.
rm -f kivgame.pcx
for try in $(seq 20); do
  hold_key F10 0.2
  wait_for_file kivgame.pcx 1 quiet && break
  press_key space
  sleep 0.3
done
wait_for_file kivgame.pcx 1
to_png kivgame.pcx game
stop_game

# The editor with a built-in maze opened (the grid is on when the editor opens).
start_game
wait_title_screen
click_button $TITLE_MAP_EDITOR
sleep 2
click_button $EDITOR_OPEN
sleep 1
type_text "$MAZE.map"
press_key Return
sleep 1
move_pointer 639 479
rm -f kivedit.pcx
hold_key F10 0.2
wait_for_file kivedit.pcx
to_png kivedit.pcx editor
stop_game
e2e_pass
