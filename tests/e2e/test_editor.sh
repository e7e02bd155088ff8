#!/bin/bash
# Kiv-Edit from outside: paint walls, dots and both markers with the mouse,
# save under a typed name, check the file, open it again, and play it
# through Custom Game.
source "$(dirname "$0")/lib.sh"

MAP_EDITOR_X=80 MAP_EDITOR_Y=272   # title screen
GAME_X=80 GAME_Y=242
TITLE_EXIT_X=80 TITLE_EXIT_Y=302
NEW_X=540 NEW_Y=22                 # editor panel
SAVE_X=540 SAVE_Y=52
OPEN_X=540 OPEN_Y=82
EXIT_X=540 EXIT_Y=112
PREVIOUS_SET_X=10 PREVIOUS_SET_Y=470
STRIP_Y=465                        # palette strip: cell i covers x 22i to 22i+19
CUSTOM_GAME_X=320 CUSTOM_GAME_Y=195  # game menu
PREVIOUS_MENU_X=320 PREVIOUS_MENU_Y=355
PLAYFIELD=20                       # the game draws the maze at (20, 20)
SELECTOR_PROBE="200 165"           # inside the file selector, outside it before

# stroke BUTTON X1 Y X2: hold the button and walk the pointer along a row of
# cells, one cell at a time, so every cell on the way is painted.
stroke() {
  local button=$1 x=$2 y=$3 x2=$4
  move_pointer "$x" "$y"
  mouse_down "$button"
  sleep 0.1
  while [ "$x" -lt "$x2" ]; do
    x=$((x + 20))
    move_pointer "$x" "$y"
    sleep 0.1
  done
  mouse_up "$button"
  sleep 0.2
}

# editor_shot NAME: an F10 screenshot of the editor, kept as NAME.
editor_shot() {
  rm -f kivedit.pcx
  hold_key F10 0.3
  wait_for_file kivedit.pcx
  mv kivedit.pcx "$1"
}

# screen_rgb X Y: the colour the X screen shows at one point.
screen_rgb() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | awk '{print $3}'
}

# open_selector X Y: clicks the button that opens the library's file selector
# and waits until the selector covers the middle of the screen.
open_selector() {
  local before deadline=$((SECONDS + E2E_TIMEOUT))
  before=$(screen_rgb $SELECTOR_PROBE)
  click "$1" "$2"
  while [ "$(screen_rgb $SELECTOR_PROBE)" = "$before" ]; do
    [ $SECONDS -lt $deadline ] || fail "no file selector after the click at $1,$2"
    sleep 0.1
  done
  sleep 0.3
}

# Opens the editor from the title screen and waits until it answers F10.
enter_editor() {
  local try
  click $MAP_EDITOR_X $MAP_EDITOR_Y
  rm -f kivedit.pcx
  for try in $(seq 40); do
    sleep 0.3
    hold_key F10 0.2
    wait_for_file kivedit.pcx 1 quiet && break
  done
  wait_for_file kivedit.pcx 1
  rm -f kivedit.pcx editor.pcx
}

# Types a file name into the open file selector and accepts it.
choose_in_selector() {  # erase-count name
  local i
  for ((i = 0; i < $1; i++)); do press_key BackSpace; done
  type_text "$2"
  press_key Return
  sleep 0.5
}

# word N of a map file, as a signed 16-bit number
map_word() { od -An -v -td2 -w2 -j $((2 * $2)) -N2 "$1" | tr -d ' '; }

e2e_setup
start_game
wait_title_screen
enter_editor
editor_shot empty.pcx
expect_eq "640 480" "$(pcx_size empty.pcx)" "kivedit.pcx size"

note "paint: a run of walls, a run of dots, the two markers"
stroke 1 50 50 110                            # cells (2,2) to (5,2) with wall 1 of set 0
click $PREVIOUS_SET_X $PREVIOUS_SET_Y         # set 0 to set 7
click 30 $STRIP_Y                             # left: 701, a dot
click 360 $STRIP_Y 3                          # right: 716, Kiv's start
stroke 1 50 110 90                            # dots on (2,5) to (4,5)
click 30 410 3                                # Kiv's start on (1,20)
click 340 $STRIP_Y 3                          # right: 715, the monsters' home
click 410 30 3                                # home on (20,1), far from Kiv
editor_shot painted.pcx

note "SAVE as crypt.map"
open_selector $SAVE_X $SAVE_Y
choose_in_selector 12 crypt.map               # erase "Untitled.map"
wait_for_file crypt.map
expect_eq 996 "$(stat -c %s crypt.map)" "saved map size"
# header: home, start, monsters, dots
expect_eq "20 1 1 20 3 3" "$(for w in 0 1 2 3 4 5; do map_word crypt.map $w; done | xargs)" "header"
expect_eq "20 20 20 20 200 200 200 200" \
  "$(for w in $(seq 490 497); do map_word crypt.map "$w"; done | xargs)" "item values"
# tile (x, y) is word 6 + 22x + y; the wall run is shaped 13, 2, 2, 14
expect_eq "13 2 2 14" "$(for x in 2 3 4 5; do map_word crypt.map $((6 + 22 * x + 2)); done | xargs)" \
  "shaped wall run"
expect_eq "701 701 701" "$(for x in 2 3 4; do map_word crypt.map $((6 + 22 * x + 5)); done | xargs)" \
  "dots"
expect_eq 716 "$(map_word crypt.map $((6 + 22 * 1 + 20)))" "start marker"
expect_eq 715 "$(map_word crypt.map $((6 + 22 * 20 + 1)))" "home marker"
blank=$(od -An -v -td2 -w2 -j 12 -N 968 crypt.map | tr -d ' ' | grep -cx 713)
expect_eq $((484 - 9)) "$blank" "blank floor everywhere else"

note "NEW, then OPEN crypt.map"
click $NEW_X $NEW_Y
sleep 0.3
editor_shot cleared.pcx
open_selector $OPEN_X $OPEN_Y
choose_in_selector 0 crypt.map                # the selector starts in the working directory
editor_shot opened.pcx
for cell in "70 50" "70 110" "30 410"; do
  set -- $cell
  [ "$(pcx_pixel cleared.pcx "$1" "$2")" != "$(pcx_pixel painted.pcx "$1" "$2")" ] ||
    fail "NEW left the cell at $cell as painted"
  expect_eq "$(pcx_pixel painted.pcx "$1" "$2")" "$(pcx_pixel opened.pcx "$1" "$2")" \
    "opened cell at $cell"
done

note "EXIT, then play crypt.map through Custom Game"
click $EXIT_X $EXIT_Y
sleep 1
wait_title_screen
click $GAME_X $GAME_Y
sleep 2
open_selector $CUSTOM_GAME_X $CUSTOM_GAME_Y
choose_in_selector 0 crypt.map
# A screenshot as soon as the maze is in play (a lost life waits for SPACE).
rm -f kivgame.pcx
for try in $(seq 30); do
  sleep 0.3
  hold_key F10 0.2
  wait_for_file kivgame.pcx 1 quiet && break
  press_key space
done
wait_for_file kivgame.pcx 1
# the wall run and a dot cell look as they did in the editor
for cell in "70 50" "150 50"; do
  set -- $cell
  expect_eq "$(pcx_pixel painted.pcx "$1" "$2")" \
    "$(pcx_pixel kivgame.pcx $(($1 + PLAYFIELD)) $(($2 + PLAYFIELD)))" "played cell at $cell"
done
press_key Escape                              # quit: Y, then SPACE past the game-over picture
sleep 0.3
press_key y
sleep 1
press_key space
sleep 3
click $PREVIOUS_MENU_X $PREVIOUS_MENU_Y
sleep 2
click $TITLE_EXIT_X $TITLE_EXIT_Y
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
e2e_pass
