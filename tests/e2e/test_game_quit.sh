#!/bin/bash
# Leaving a game and screenshots in play, on a custom corridor maze whose
# monsters are shut in their pocket: F10 writes "kivgame.pcx" once per press
# (when the key comes up); ESC asks, N plays on; ESC then Y ends the game with
# the game-over picture until SPACE, with nothing of the question left beside
# it; a score of 0 does not enter the table.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

# Inside the game-over picture (drawn at 150,160), below the quit question:
# on this maze the playfield there shows only still walls.
PICTURE_W=100 PICTURE_H=50 PICTURE_X=190 PICTURE_Y=230

e2e_setup
play_corridor_game 1

note "F10 held: the screenshot comes once the key is released, once"
key_down F10
sleep 0.5
[ -e kivgame.pcx ] && fail "kivgame.pcx written while F10 was still down"
key_up F10
wait_for_file kivgame.pcx 5
expect_eq "640 480" "$(pcx_size kivgame.pcx)" "screenshot size"
rm -f kivgame.pcx
sleep 1
[ -e kivgame.pcx ] && fail "kivgame.pcx written again without a new press"

note "ESC, N: play goes on (F10 still answers)"
answer_quit n
until_capture "$WORK/answered.rgb" same_region "$WORK/before_quit.rgb" "$WORK/answered.rgb" $QUIT_QUESTION
press_key F10
wait_for_file kivgame.pcx 5
rm -f kivgame.pcx

note "ESC, Y: the game-over picture stays until SPACE"
answer_quit y
until_capture "$WORK/over1.rgb" differs "$WORK/before_quit.rgb" "$WORK/over1.rgb" \
  $PICTURE_W $PICTURE_H $PICTURE_X $PICTURE_Y
sleep 1
screen_capture "$WORK/over2.rgb"
same_region "$WORK/over1.rgb" "$WORK/over2.rgb" $PLAYFIELD || fail "the playfield still moves after Y"
same_region "$WORK/before_quit.rgb" "$WORK/over1.rgb" $PICTURE_W $PICTURE_H $PICTURE_X $PICTURE_Y &&
  fail "no game-over picture over the playfield"
same_region "$WORK/before_quit.rgb" "$WORK/over1.rgb" $QUIT_QUESTION ||
  fail "the quit question's start still shows beside the game-over picture"
press_key F10
sleep 0.5
[ -e kivgame.pcx ] && fail "F10 answered after the game ended"
press_key space
wait_for_screen is_menu

note "back in the menu: a score of 0 leaves the table as it was"
leave_to_exit
expect_eq "0 1 Kiv-Killer" "$(hsc_entry 0)" "best entry of kiv.hsc"
e2e_pass
