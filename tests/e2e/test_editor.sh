#!/bin/bash
# Kiv-Edit from outside: paint walls, dots and both markers with the mouse,
# save under a typed name, check the file, open it again, and play it
# through Custom Game.
source "$(dirname "$0")/lib.sh"

# The game polls its buttons, so each press is held until the button shows it
# was seen (see press_button); the rectangles are in buttons.sh.
STRIP_Y=465                        # palette strip: cell i covers x 22i to 22i+19
PLAYFIELD=20                       # the game draws the maze at (20, 20)
SELECTOR_PROBE="200 165"           # inside the file selector, outside it before

# screen_rgb X Y: the colour the X screen shows at one point.
screen_rgb() {
  screen_capture "$WORK/.probe.rgb"
  pixel_rgb "$WORK/.probe.rgb" "$1" "$2"
}

# wait_rgb X Y COLOUR WHAT / wait_rgb_not X Y COLOUR WHAT: waits until the
# screen shows COLOUR at X,Y, or something else than COLOUR.
shows_rgb() { [ "$(screen_rgb "$1" "$2")" = "$3" ]; }
wait_rgb() { wait_until "$4: $1,$2 never showed $3" shows_rgb "$1" "$2" "$3"; }
wait_rgb_not() { wait_until "$4: $1,$2 stayed $3" not shows_rgb "$1" "$2" "$3"; }

# bevel_look X1 Y1 X2 Y2: how the push button there is drawn: "+" when its top
# bevel line is brighter than its bottom one (released), "-" when darker
# (pressed), "?" when the rectangle shows no button (a fade from black, or
# another screen). The points looked at lie at the ends of the two lines, away
# from the pointer over the button's middle.
bevel_look() {
  local shot="$WORK/.bevel.rgb" w=$(($3 - $1 + 1))
  screen_capture "$shot"
  {
    od -An -tu1 -v -j $((($2 * 640 + $1) * 3)) -N $((w * 3)) "$shot"
    echo bottom
    od -An -tu1 -v -j $((($4 * 640 + $1) * 3)) -N $((w * 3)) "$shot"
  } | awk -v w=$w '
    $1 == "bottom" { line = "bottom"; n = 0; next }
    { for (i = 1; i <= NF; i++) v[line == "bottom" ? "bottom" : "top", n++] = $i }
    END {
      for (l = 0; l < 2; l++) {
        name = l ? "bottom" : "top"
        for (x = 0; x < w; x++) {
          if (!(x >= 2 && x <= 4) && !(w > 60 && x >= w - 5 && x <= w - 3)) continue
          c = v[name, 3*x] "," v[name, 3*x+1] "," v[name, 3*x+2]
          if (!(name in colour)) colour[name] = c
          else if (colour[name] != c) mixed = 1
          sum[name] = v[name, 3*x] + v[name, 3*x+1] + v[name, 3*x+2]
        }
      }
      if (mixed || sum["top"] == sum["bottom"]) print "?"
      else print (sum["top"] > sum["bottom"] ? "+" : "-")
    }'
}

# looks LOOK X1 Y1 X2 Y2: true when the button there looks LOOK.
looks() {
  local want=$1
  shift
  [ "$(bevel_look "$@")" = "$want" ]
}

# wait_look LOOK X1 Y1 X2 Y2: waits until the button there looks LOOK.
wait_look() { wait_until "the button at $2,$3 never looked '$1'" looks "$@"; }

# wait_button X1 Y1 X2 Y2: waits until the button is on the screen; prints how
# it looks released.
wait_button() {
  wait_until "no button at $1,$2" not looks "?" "$@"
  bevel_look "$@"
}

# press_button X1 Y1 X2 Y2: a left click the game cannot miss: the mouse
# button is held until the button shows pressed (its bevel turns over), and
# let go until it no longer does (drawn released, or already gone with the
# screen its command left).
press_button() {
  local released pressed
  released=$(wait_button "$@") || exit 1
  [ "$released" = "+" ] && pressed="-" || pressed="+"
  move_pointer $((($1 + $3) / 2)) $((($2 + $4) / 2))
  mouse_down 1
  wait_look "$pressed" "$@"
  mouse_up 1
  wait_until "the button at $1,$2 stayed pressed" not looks "$pressed" "$@"
}

# editor_shot NAME: an F10 screenshot of the editor, kept as NAME. The loop
# looks at F10 only between commands and strokes, so a press it did not see is
# made again; a screenshot also shows that the loop has come round again.
editor_shot() {
  local try
  rm -f kivedit.pcx
  for try in $(seq 10); do
    hold_key F10 0.3
    wait_for_file kivedit.pcx 3 quiet && break
  done
  wait_for_file kivedit.pcx
  mv kivedit.pcx "$1"
}

# The frame the editor draws round the cell a stroke paints, and the left
# selection's colour: both are taken from the selection preview.
read_editor_colours() {
  FRAME_RGB=$(screen_rgb 439 465)
  LEFT_RGB=$(screen_rgb 394 465)
  [ -n "$FRAME_RGB" ] && [ "$FRAME_RGB" != "$LEFT_RGB" ] ||
    fail "preview frames: '$FRAME_RGB' and '$LEFT_RGB'"
}

# wait_cell_frame X Y: waits until the cell under X,Y carries the stroke's frame
# (looked for in the middle of its top edge, which the grid draws otherwise).
cell_top() { echo $(($1 / 20 * 20 + 10)) $(($2 / 20 * 20)); }
wait_cell_frame() { wait_rgb $(cell_top "$1" "$2") "$FRAME_RGB" "stroke at $1,$2"; }

# stroke BUTTON X1 Y X2: holds the mouse button and walks the pointer along a
# row of cells, waiting at each until it is painted. Letting go recomposes
# the maze, which takes the frame away.
stroke() {
  local button=$1 x=$2 y=$3 x2=$4
  move_pointer "$x" "$y"
  mouse_down "$button"
  wait_cell_frame "$x" "$y"
  while [ "$x" -lt "$x2" ]; do
    x=$((x + 20))
    move_pointer "$x" "$y"
    wait_cell_frame "$x" "$y"
  done
  mouse_up "$button"
  wait_rgb_not $(cell_top "$x" "$y") "$FRAME_RGB" "end of the stroke at $x,$y"
}

# pick BUTTON I: picks palette cell I with mouse button 1 (left) or 3 (right),
# held until the cell shows that selection's frame; a screenshot then shows
# that the pick is over and the pointer free again.
pick() {
  local want=$FRAME_RGB
  [ "$1" = 1 ] && want=$LEFT_RGB
  move_pointer $((22 * $2 + 8)) $STRIP_Y
  mouse_down "$1"
  wait_rgb $((22 * $2 + 5)) 454 "$want" "palette cell $2"
  mouse_up "$1"
  editor_shot picked.pcx
}

# open_selector X1 Y1 X2 Y2: presses the button that opens the library's file
# selector and waits until the selector covers the middle of the screen.
open_selector() {
  local before
  wait_button "$@" >/dev/null || exit 1
  before=$(screen_rgb $SELECTOR_PROBE)
  press_button "$@"
  wait_until "no file selector after the button at $1,$2" not shows_rgb $SELECTOR_PROBE "$before"
  sleep 0.3
}

# Opens the editor from the title screen; its first screenshot shows it runs.
enter_editor() {
  press_button $TITLE_MAP_EDITOR
  editor_shot "$1"
  rm -f editor.pcx
}

# Types a file name into the open file selector and accepts it. The selector
# reads the keyboard buffer, so no key is lost, and keys are not held: a key
# held long enough to repeat would put a second Return into the buffer.
choose_in_selector() {  # erase-count name
  local i
  for ((i = 0; i < $1; i++)); do xdotool key BackSpace; done
  type_text "$2"
  xdotool key Return
  sleep 0.5
}

# The game menu is up when two of its buttons look released alike.
menu_shown() {
  local look
  look=$(bevel_look $MENU_CUSTOM_GAME)
  [ "$look" != "?" ] && [ "$look" = "$(bevel_look $MENU_PREVIOUS_MENU)" ]
}

# word N of a map file, as a signed 16-bit number
map_word() { od -An -v -td2 -w2 -j $((2 * $2)) -N2 "$1" | tr -d ' '; }

e2e_setup
start_game
wait_title_screen
enter_editor empty.pcx
expect_eq "640 480" "$(pcx_size empty.pcx)" "kivedit.pcx size"
read_editor_colours

note "paint: a run of walls, a run of dots, the two markers"
stroke 1 50 50 110                            # cells (2,2) to (5,2) with wall 1 of set 0
press_button $EDITOR_PREVIOUS_SET             # set 0 to set 7
editor_shot set7.pcx                          # the strip shows set 7
pick 1 1                                      # left: 701, a dot
pick 3 16                                     # right: 716, Kiv's start
stroke 1 50 110 90                            # dots on (2,5) to (4,5)
stroke 3 30 410 30                            # Kiv's start on (1,20)
pick 3 15                                     # right: 715, the monsters' home
stroke 3 410 30 410                           # home on (20,1), far from Kiv
editor_shot painted.pcx

note "SAVE as crypt.map"
open_selector $EDITOR_SAVE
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
press_button $EDITOR_NEW
editor_shot cleared.pcx
open_selector $EDITOR_OPEN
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
press_button $EDITOR_EXIT
wait_title_screen
press_button $TITLE_GAME
open_selector $MENU_CUSTOM_GAME
choose_in_selector 0 crypt.map
# A screenshot as soon as the maze is in play (a lost life waits for SPACE).
rm -f kivgame.pcx
for try in $(seq 30); do
  sleep 0.3
  hold_key F10 0.2
  wait_for_file kivgame.pcx 2 quiet && break
  press_key space
done
wait_for_file kivgame.pcx
# two pieces of the wall run and the dot farthest from the monsters' home look
# as they did in the editor
for cell in "70 50" "110 50" "50 110"; do
  set -- $cell
  expect_eq "$(pcx_pixel painted.pcx "$1" "$2")" \
    "$(pcx_pixel kivgame.pcx $(($1 + PLAYFIELD)) $(($2 + PLAYFIELD)))" "played cell at $cell"
done

# Quit: ESC, Y, then SPACE past the game-over picture. The level loop looks at
# ESC once a frame and Y is read only once the question is up, so the three
# are given again until the menu is back.
for try in 1 2 3; do
  press_key Escape
  sleep 0.5
  press_key y
  sleep 0.5
  press_key space
  for n in $(seq 40); do
    menu_shown && break 2
    sleep 0.25
  done
done
menu_shown || fail "the game menu did not come back after the quit"
press_button $MENU_PREVIOUS_MENU
press_button $TITLE_EXIT
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
e2e_pass
