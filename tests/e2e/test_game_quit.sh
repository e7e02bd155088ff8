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
# The start of the quit question (written from 100,200), left of the picture:
# still walls there too.
QUESTION_END_W=48 QUESTION_END_H=24 QUESTION_END_X=98 QUESTION_END_Y=197

e2e_setup
write_corridor_map "$WORK/corridor.map" 1  # two monsters on Normal, both in the pocket
start_game
wait_title_screen
open_game_menu
start_custom_map corridor.map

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
press_key Escape
sleep 0.3
press_key n
sleep 0.3
press_key F10
wait_for_file kivgame.pcx 5
rm -f kivgame.pcx

note "ESC, Y: the game-over picture stays until SPACE"
screen_capture "$WORK/playing.png"
press_key Escape
sleep 0.3
press_key y
sleep 1
screen_capture "$WORK/over1.png"
sleep 1
screen_capture "$WORK/over2.png"
same_region "$WORK/over1.png" "$WORK/over2.png" 440 440 20 20 || fail "the playfield still moves after Y"
same_region "$WORK/playing.png" "$WORK/over1.png" $PICTURE_W $PICTURE_H $PICTURE_X $PICTURE_Y &&
  fail "no game-over picture over the playfield"
same_region "$WORK/playing.png" "$WORK/over1.png" $QUESTION_END_W $QUESTION_END_H $QUESTION_END_X $QUESTION_END_Y ||
  fail "the quit question's start still shows beside the game-over picture"
press_key F10
sleep 0.5
[ -e kivgame.pcx ] && fail "F10 answered after the game ended"
press_key space
sleep "$FADE_WAIT"

note "back in the menu: a score of 0 leaves the table as it was"
leave_to_exit
expect_eq "0 1 Kiv-Killer" "$(hsc_entry 0)" "best entry of kiv.hsc"
e2e_pass
