# Small maze files for the game's end-to-end tests, written as 996-byte records
# (498 little-endian 16-bit words: home, start, monster count, dot count,
# 22x22 tiles column by column, eight item values).
#
# The corridor maze: row 1 holds Kiv's start in column 1, a dot of kind 1 in
# each of columns 2 to 9 and open floor in column 10, so holding RIGHT eats all
# eight dots (the last one on the step from column 10 toward the wall).
# The monsters' home is a two-tile pocket at (15, 15)-(16, 15) walled off from
# the corridor: whatever their number, they never reach Kiv.

CORRIDOR_DOTS=8
CORRIDOR_DOT_VALUE=25

_word() {  # value -> two little-endian bytes as printf escapes
  local v=$(( ($1 + 65536) % 65536 ))
  printf '\\x%02x\\x%02x' $((v % 256)) $((v / 256))
}

_corridor_tile() {  # x y -> tile code
  local x=$1 y=$2
  if [ "$y" = 1 ]; then
    if [ "$x" = 1 ]; then echo 716; return; fi
    if [ "$x" -ge 2 ] && [ "$x" -le 9 ]; then echo 701; return; fi
    if [ "$x" = 10 ]; then echo 713; return; fi
  fi
  if [ "$y" = 15 ] && [ "$x" = 15 ]; then echo 715; return; fi
  if [ "$y" = 15 ] && [ "$x" = 16 ]; then echo 713; return; fi
  echo 101
}

# write_corridor_map FILE MONSTER_COUNT [DOT_COUNT]: the header's dot count is
# the dots present unless given.
write_corridor_map() {
  local file=$1 monsters=$2 dots=${3:-$CORRIDOR_DOTS} out="" x y kind
  out+=$(_word 15)$(_word 15)$(_word 1)$(_word 1)$(_word "$monsters")$(_word "$dots")
  for x in $(seq 0 21); do
    for y in $(seq 0 21); do
      out+=$(_word "$(_corridor_tile "$x" "$y")")
    done
  done
  out+=$(_word $CORRIDOR_DOT_VALUE)
  for kind in 2 3 4; do out+=$(_word 20); done
  for kind in 5 6 7 8; do out+=$(_word 200); done
  printf "$out" >"$file"
  [ "$(stat -c %s "$file")" = 996 ] || fail "$file is not 996 bytes"
}

# Buttons of the title screen, the game menu, the options and the high scores.
TITLE_GAME_X=80 TITLE_GAME_Y=242
TITLE_EXIT_X=80 TITLE_EXIT_Y=302
MENU_X=320
MENU_START_Y=155 MENU_CUSTOM_Y=195 MENU_OPTIONS_Y=235 MENU_PREVIOUS_Y=355
OPTIONS_EXIT_X=320 OPTIONS_EXIT_Y=415
OPTIONS_HARDER_X=410 OPTIONS_EASIER_X=230 OPTIONS_DIFFICULTY_Y=315
SCORES_EXIT_X=200 SCORES_EXIT_Y=435

source "$(dirname "${BASH_SOURCE[0]}")/screens.sh"

FADE_WAIT=${FADE_WAIT:-1.5}   # seconds for a screen change with its fades

# Title screen -> game menu, once it has faded in and takes clicks.
open_game_menu() {
  click $TITLE_GAME_X $TITLE_GAME_Y
  wait_for_screen is_menu
}

# Game menu: Custom Game, the file selector (it opens on the working
# directory), the file name typed after it, Return.
start_custom_map() {
  click $MENU_X $MENU_CUSTOM_Y
  sleep 1
  type_text "$1"
  press_key Return
  sleep "$FADE_WAIT"
}

# Game menu -> title screen -> EXIT; the game must end with status 0.
leave_to_exit() {
  click $MENU_X $MENU_PREVIOUS_Y
  sleep "$FADE_WAIT"
  click $TITLE_EXIT_X $TITLE_EXIT_Y
  wait_exit
  expect_eq 0 "$GAME_STATUS" "exit status"
}

# screen_capture FILE: what the X screen shows now.
screen_capture() {
  screen_png "$1" || fail "cannot capture the screen"
}

# same_region FILE1 FILE2 W H X Y: true when the two captures agree there.
same_region() {
  local a b
  a=$(convert "$1" -crop "$3x$4+$5+$6" +repage rgb:- | md5sum)
  b=$(convert "$2" -crop "$3x$4+$5+$6" +repage rgb:- | md5sum)
  [ "$a" = "$b" ]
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
