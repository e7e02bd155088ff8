#!/bin/bash
# A game controller in play, on the corridor maze (the tests' virtual pad,
# GLOOMHAUNT_TEST_PAD): the d-pad and then the left stick steer Kiv, Start
# pauses and resumes, a pad pulled out while held lets Kiv stop and one
# plugged in again steers him; Back and A answer the quit question Y, A
# leaves the game-over picture.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

# Kiv's row (his start and the eight dots) and his start tile: far from the
# monsters' pocket, so only Kiv changes them.
KIV_ROW="200 20 40 40"
KIV_START="20 20 40 40"
LAST_DOTS="40 20 180 40"  # the corridor's last two dots
PAUSED_AREA="120 40 180 225"  # around "Paused": still walls here

# Two captures 0.3 s apart agree on Kiv's row; the second is left in still.rgb.
kiv_still() {
  screen_capture "$WORK/still0.rgb"
  sleep 0.3
  screen_capture "$WORK/still.rgb"
  same_region "$WORK/still0.rgb" "$WORK/still.rgb" $KIV_ROW
}

e2e_setup
pad_start
play_corridor_game 1
screen_capture "$WORK/start.rgb"

# A held direction is let go after a fixed time, not once Kiv is seen moving:
# on a busy machine a capture can take long enough for him to clear the
# corridor. Back to the left, he eats nothing.
note "the d-pad steers Kiv right"
pad_tap right
until_capture "$WORK/dpad.rgb" differs "$WORK/start.rgb" "$WORK/dpad.rgb" $KIV_START
wait_until "Kiv went on after the d-pad was let go" kiv_still

note "the left stick steers him back left to his start"
cp "$WORK/still.rgb" "$WORK/away.rgb"
pad_send axis leftx -32768
until_capture "$WORK/stick.rgb" differs "$WORK/away.rgb" "$WORK/stick.rgb" $KIV_START
pad_send axis leftx 0
wait_until "Kiv went on after the stick was let go" kiv_still
# He has moved on from the first dot's tile, so it is eaten: the game ends in
# the name entry.
differs "$WORK/start.rgb" "$WORK/still.rgb" $SCORE_AREA || fail "no dot eaten"

note "Start pauses: nothing moves with the d-pad held; Start again plays on"
pad_tap start
until_capture "$WORK/paused1.rgb" differs "$WORK/start.rgb" "$WORK/paused1.rgb" $PAUSED_AREA
pad_send press right
sleep 1
screen_capture "$WORK/paused2.rgb"
pad_send release right
same_region "$WORK/paused1.rgb" "$WORK/paused2.rgb" $PLAYFIELD || fail "the playfield moved while paused"
pad_tap start
until_capture "$WORK/resumed.rgb" same_region "$WORK/start.rgb" "$WORK/resumed.rgb" $PAUSED_AREA

note "the pad pulled out while held right: Kiv stops"
wait_until "Kiv moved with nothing held" kiv_still
cp "$WORK/still.rgb" "$WORK/home.rgb"
pad_send press right
sleep 0.3
pad_send unplug
until_capture "$WORK/going.rgb" differs "$WORK/home.rgb" "$WORK/going.rgb" $KIV_START
sleep 0.5
screen_capture "$WORK/unplugged1.rgb"
sleep 1
screen_capture "$WORK/unplugged2.rgb"
same_region "$WORK/unplugged1.rgb" "$WORK/unplugged2.rgb" $KIV_ROW &&
  same_region "$WORK/home.rgb" "$WORK/unplugged2.rgb" $LAST_DOTS ||
  fail "Kiv went on after the pad was pulled out"

note "plugged in again, it steers Kiv back left"
pad_send plug
sleep 0.5
pad_send press left
until_capture "$WORK/replugged.rgb" differs "$WORK/unplugged2.rgb" "$WORK/replugged.rgb" $KIV_START
pad_send release left

note "Back, A: the quit question answered Y; A leaves the game-over picture"
screen_capture "$WORK/before_quit.rgb"
pad_tap back
until_capture "$WORK/quit_question.rgb" differs "$WORK/before_quit.rgb" "$WORK/quit_question.rgb" \
  $QUIT_QUESTION
pad_tap a
until_capture "$WORK/over.rgb" differs "$WORK/quit_question.rgb" "$WORK/over.rgb" $PLAYFIELD
pad_tap a
# The dots eaten make a high score: the name entry comes, and Start ends it.
wait_until "no name entry after the game-over picture" name_box_shown
pad_tap start
wait_for_screen is_high_scores
pad_tap b
wait_for_screen is_menu
leave_to_exit
e2e_pass
