#!/bin/bash
# P during play, on the corridor maze whose two monsters roam their pocket:
# "Paused" shows over the maze and nothing moves, held arrows included; F10
# and ESC (answered N) still work and play stays paused; P again plays on and
# takes "Paused" away.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

PLAYFIELD="440 440 20 20"
PAUSED_AREA="120 40 180 225"  # around "Paused", centred on the playfield: still walls here
QUESTION_START="48 24 98 197" # the quit question's first words: still walls here too

# until_capture FILE CHECK...: captures the screen into FILE until the check holds.
until_capture() {
  local file=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  while :; do
    screen_capture "$file"
    "$@" && return 0
    [ $SECONDS -lt $deadline ] || fail "never: $*"
    sleep 0.1
  done
}
differs() { ! same_region "$@"; }

e2e_setup
write_corridor_map "$WORK/corridor.map" 1
start_game
wait_title_screen
open_game_menu
start_custom_map corridor.map
screen_capture "$WORK/playing.png"
until_capture "$WORK/moved.png" differs "$WORK/playing.png" "$WORK/moved.png" $PLAYFIELD

note "P: \"Paused\" shows and nothing moves, arrows held or not"
press_key p
until_capture "$WORK/paused1.png" differs "$WORK/playing.png" "$WORK/paused1.png" $PAUSED_AREA
key_down Right
sleep 1
screen_capture "$WORK/paused2.png"
key_up Right
same_region "$WORK/paused1.png" "$WORK/paused2.png" $PLAYFIELD || fail "the playfield moved while paused"

note "F10 and ESC still work while paused; N leaves play paused"
press_key F10
wait_for_file kivgame.pcx 5
press_key Escape
until_capture "$WORK/question.png" differs "$WORK/paused2.png" "$WORK/question.png" $PLAYFIELD
press_key n
until_capture "$WORK/paused3.png" same_region "$WORK/paused1.png" "$WORK/paused3.png" $PLAYFIELD
sleep 1
screen_capture "$WORK/paused4.png"
same_region "$WORK/paused1.png" "$WORK/paused4.png" $PLAYFIELD || fail "play went on after N"

note "P again: \"Paused\" goes and play goes on"
press_key p
until_capture "$WORK/resumed.png" same_region "$WORK/playing.png" "$WORK/resumed.png" $PAUSED_AREA
until_capture "$WORK/moving.png" differs "$WORK/resumed.png" "$WORK/moving.png" $PLAYFIELD

note "ESC, Y, SPACE: back to the menu"
screen_capture "$WORK/before_question.png"
press_key Escape
until_capture "$WORK/asked.png" differs "$WORK/before_question.png" "$WORK/asked.png" $QUESTION_START
press_key y
until_capture "$WORK/over.png" differs "$WORK/asked.png" "$WORK/over.png" $PLAYFIELD
press_key space
wait_for_screen is_menu
leave_to_exit
e2e_pass
