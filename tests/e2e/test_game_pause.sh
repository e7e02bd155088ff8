#!/bin/bash
# P during play, on the corridor maze whose two monsters roam their pocket:
# "Paused" shows over the maze and nothing moves, held arrows included; F10
# and ESC (answered N) still work and play stays paused; P again plays on and
# takes "Paused" away.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

PAUSED_AREA="120 40 180 225"  # around "Paused", centred on the playfield: still walls here

e2e_setup
play_corridor_game 1
screen_capture "$WORK/playing.rgb"
until_capture "$WORK/moved.rgb" differs "$WORK/playing.rgb" "$WORK/moved.rgb" $PLAYFIELD

note "P: \"Paused\" shows and nothing moves, arrows held or not"
press_key p
until_capture "$WORK/paused1.rgb" differs "$WORK/playing.rgb" "$WORK/paused1.rgb" $PAUSED_AREA
key_down Right
sleep 1
screen_capture "$WORK/paused2.rgb"
key_up Right
same_region "$WORK/paused1.rgb" "$WORK/paused2.rgb" $PLAYFIELD || fail "the playfield moved while paused"

note "F10 and ESC still work while paused; N leaves play paused"
press_key F10
wait_for_file kivgame.pcx 5
answer_quit n
# The question goes and "Paused" is back. The redrawn playfield shows where
# everyone stood when P was pressed, which may be a step past the last frame.
paused_again() {
  same_region "$WORK/paused1.rgb" "$1" $QUIT_QUESTION && same_region "$WORK/paused1.rgb" "$1" $PAUSED_AREA
}
until_capture "$WORK/paused3.rgb" paused_again "$WORK/paused3.rgb"
sleep 1
screen_capture "$WORK/paused4.rgb"
same_region "$WORK/paused3.rgb" "$WORK/paused4.rgb" $PLAYFIELD || fail "play went on after N"

note "P again: \"Paused\" goes and play goes on"
press_key p
until_capture "$WORK/resumed.rgb" same_region "$WORK/playing.rgb" "$WORK/resumed.rgb" $PAUSED_AREA
until_capture "$WORK/moving.rgb" differs "$WORK/resumed.rgb" "$WORK/moving.rgb" $PLAYFIELD

note "ESC, Y, SPACE: back to the menu"
answer_quit y
until_capture "$WORK/over.rgb" differs "$WORK/quit_question.rgb" "$WORK/over.rgb" $PLAYFIELD
press_key space
wait_for_screen is_menu
leave_to_exit
e2e_pass
