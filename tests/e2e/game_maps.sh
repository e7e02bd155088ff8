# The corridor maze of the game's end-to-end tests (corridor.txt, compiled by
# the maze tool) and the way through the menus to play it. Sourced after lib.sh.

CORRIDOR_DOTS=8
CORRIDOR_DOT_VALUE=25

# write_corridor_map FILE MONSTER_COUNT [DOT_COUNT]: the header's dot count is
# the dots present unless given. The maze tool writes only mazes its check
# passes, so counts it refuses (no monsters, a wrong dot count) are put into
# the header words afterwards.
write_corridor_map() {
  local file=$1 monsters=$2 dots=${3:-} text="$WORK/.corridor.txt"
  sed 's/^monsters .*/monsters 1/' "$(dirname "${BASH_SOURCE[0]}")/corridor.txt" >"$text"
  "$BUILD_DIR/tools/maze/gloomhaunt-maze" compile --force "$text" "$file" 2>"$WORK/.corridor.err" ||
    fail "cannot compile the corridor: $(cat "$WORK/.corridor.err")"
  [ "$(stat -c %s "$file")" = 996 ] || fail "$file is not 996 bytes"
  set_map_word "$file" 4 "$monsters"
  [ -z "$dots" ] || set_map_word "$file" 5 "$dots"
}

# set_map_word FILE WORD VALUE: one little-endian header word of a map file
# (4 the monster count, 5 the dot count).
set_map_word() {
  local bytes
  bytes=$(printf '\\x%02x\\x%02x' $(($3 & 255)) $((($3 >> 8) & 255)))
  printf "$bytes" | dd of="$1" bs=1 seek=$(($2 * 2)) conv=notrunc status=none ||
    fail "cannot set word $2 of $1"
}

# Inside the library's file selector, clear of the menu's buttons.
SELECTOR_AREA="10 10 195 160"

# Game menu: Custom Game, the file selector (it opens on the working
# directory), the file name typed into it, Return. What comes next (play, or
# an alert) is for the caller to wait for.
start_custom_map() {
  screen_capture "$WORK/.before_selector.rgb"
  click_button $MENU_CUSTOM_GAME
  until_capture "$WORK/.selector.rgb" differs "$WORK/.before_selector.rgb" "$WORK/.selector.rgb" \
    $SELECTOR_AREA
  type_text "$1"
  press_key Return
}

# Inside the alert box Custom Game shows over the menu, clear of the pointer
# left on Custom Game and of the menu's focus.
ALERT="80 40 340 215"
alert_shown() {  # CAPTURE: the alert covers what the menu and the selector showed there
  differs "$WORK/menu.rgb" "$1" $ALERT && differs "$WORK/.selector.rgb" "$1" $ALERT
}

# The playfield (the maze is drawn at 20,20), and the quit question's first
# words (written from 100,200): on the corridor maze only still walls lie there.
PLAYFIELD="440 440 20 20"
SCORE_AREA="100 16 500 208"  # the panel's "Score: 000000"
QUIT_QUESTION="48 24 98 197"

# answer_quit KEY: ESC in play, and KEY once the question shows (the level
# loop looks at ESC once a frame; a key before the question is lost). The
# screen before ESC is left in $WORK/before_quit.rgb, the question in
# $WORK/quit_question.rgb.
answer_quit() {
  screen_capture "$WORK/before_quit.rgb"
  press_key Escape
  until_capture "$WORK/quit_question.rgb" differs "$WORK/before_quit.rgb" "$WORK/quit_question.rgb" \
    $QUIT_QUESTION
  press_key "$1"
}

# Starts the game on the corridor with MONSTERS extra monsters (1: two on
# Normal, both shut in the pocket) as $WORK/corridor.map, through the title,
# the menu and Custom Game, and waits until play runs.
play_corridor_game() {
  write_corridor_map "$WORK/corridor.map" "$1"
  start_game
  wait_title_screen
  open_game_menu
  start_custom_map corridor.map
  wait_in_play
}

# Waits until the level loop runs: F10 is pressed until "kivgame.pcx"
# appears (only play writes it, when the key comes up); the probe is removed.
wait_in_play() {
  rm -f kivgame.pcx
  wait_until "play did not begin" _play_took_f10
  wait_for_file kivgame.pcx
  rm -f kivgame.pcx
}
_play_took_f10() {
  hold_key F10 0.2
  wait_for_file kivgame.pcx 1 quiet
  [ -e kivgame.pcx ]
}

# The name-entry box has come when the part of it left of the name field shows
# the menu's own pattern (both are anchored at the screen's corner).
NAME_BOX_PATTERN="40 25 105 250"
name_box_shown() {
  screen_capture "$WORK/.name_box.rgb"
  same_region "$WORK/menu.rgb" "$WORK/.name_box.rgb" $NAME_BOX_PATTERN
}

# RIGHT held until the corridor is cleared and the name entry asks for a name.
clear_corridor() {
  key_down Right
  wait_until "no name entry after the corridor" name_box_shown
  key_up Right
}

# Game menu -> title screen -> EXIT; the game must end with status 0.
leave_to_exit() {
  click_button $MENU_PREVIOUS_MENU
  wait_title_screen
  click_button $TITLE_EXIT
  wait_exit
  expect_eq 0 "$GAME_STATUS" "exit status"
}

# hsc_entry N: score, level and name of entry N of kiv.hsc.
hsc_entry() {
  local off=$(($1 * 24))
  local score level name
  score=$(od -An -t d4 -j $off -N 4 kiv.hsc | tr -d ' ')
  level=$(od -An -t d4 -j $((off + 4)) -N 4 kiv.hsc | tr -d ' ')
  name=$(dd if=kiv.hsc bs=1 skip=$((off + 8)) count=16 2>/dev/null | tr '\0' '\n' | head -n 1)
  echo "$score $level $name"
}
