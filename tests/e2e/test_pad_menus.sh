#!/bin/bash
# The menus and the name entry with a game controller (the tests' virtual pad,
# GLOOMHAUNT_TEST_PAD): the d-pad moves the focus and A presses, on the title
# and the game menu; A answers an alert; the file selector, which the pad
# cannot work, gets the map's name from the keyboard and A for OK. In play
# Back asks to quit, B answers N and A answers Y. The name entry takes letters
# turned with up and down, moved past with A, one taken back with B, and
# Start ends it: the name lands in kiv.hsc. B leaves the menu and the title.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

# Custom Game focused on the menu: A, the selector, the file's name, A for OK.
pad_custom_map() {
  screen_capture "$WORK/.before_selector.rgb"
  pad_tap a
  until_capture "$WORK/.selector.rgb" differs "$WORK/.before_selector.rgb" "$WORK/.selector.rgb" \
    $SELECTOR_AREA
  type_text "$1"
  pad_tap a
}

e2e_setup
write_corridor_map "$WORK/corridor.map" 1
head -c 100 /dev/zero >"$WORK/short.map"
pad_start
start_game
wait_title_screen

note "title: Down shows the focus on Game, A opens the game menu"
pad_tap down
pad_tap a
wait_for_screen is_menu
cp "$SHOT" "$WORK/menu.rgb"

note "menu: Down, Down to Custom Game; a file it refuses: A answers the alert"
pad_tap down
pad_tap down
pad_custom_map short.map
until_capture "$WORK/alert.rgb" alert_shown "$WORK/alert.rgb"
pad_tap a
until_capture "$WORK/alert_gone.rgb" not alert_shown "$WORK/alert_gone.rgb"
wait_for_screen is_menu

note "Custom Game again (the focus stayed on it): the corridor"
pad_custom_map corridor.map
wait_in_play
screen_capture "$WORK/start.rgb"
# A tap at a time until the score shows a dot eaten (Kiv eats the one he
# stands on as he moves on): never the whole corridor, which would end play.
tap_scored() {
  pad_tap right
  screen_capture "$WORK/scored.rgb"
  differs "$WORK/start.rgb" "$WORK/scored.rgb" $SCORE_AREA
}
wait_until "the d-pad did not make Kiv eat a dot" tap_scored

note "Back asks to quit, B answers N; Back again, A answers Y"
sleep 0.5
screen_capture "$WORK/before_quit.rgb"
pad_tap back
until_capture "$WORK/question1.rgb" differs "$WORK/before_quit.rgb" "$WORK/question1.rgb" \
  $QUIT_QUESTION
pad_tap b
until_capture "$WORK/playing.rgb" same_region "$WORK/before_quit.rgb" "$WORK/playing.rgb" \
  $QUIT_QUESTION
pad_tap back
until_capture "$WORK/question2.rgb" differs "$WORK/playing.rgb" "$WORK/question2.rgb" \
  $QUIT_QUESTION
pad_tap a
until_capture "$WORK/over.rgb" differs "$WORK/question2.rgb" "$WORK/over.rgb" $PLAYFIELD
pad_tap a

note "name entry: C; B turned back to A; B; a fourth letter taken back with B; Start"
wait_until "no name entry after the game-over picture" name_box_shown
for b in up up up a up up down a up up a up b start; do pad_tap "$b"; done
wait_for_screen is_high_scores
[ -f kiv.hsc ] || fail "no kiv.hsc after the name was entered"
read -r score level name <<<"$(hsc_entry 0)"
[ "$score" -ge "$CORRIDOR_DOT_VALUE" ] || fail "best score in kiv.hsc: $score"
expect_eq "1 CAB" "$level $name" "best entry's level and name"

note "B leaves the high scores, the menu and the title"
pad_tap b
wait_for_screen is_menu
pad_tap b
wait_title_screen
pad_tap b
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
e2e_pass
