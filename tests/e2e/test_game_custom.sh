#!/bin/bash
# A whole game on a custom maze, after choosing Easy in Options: GAME, Options,
# a refused short map file and a refused endless one, Custom Game, the file
# selector, RIGHT held until the corridor is cleared, the name typed, the high-score screen, Exit, Previous Menu, EXIT. Then
# "kiv.hsc" holds the name, the Easy score (the dots' values, no bonus) and level 1.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

e2e_setup
# No monsters at all: a count of 0 plus Easy's bonus of 0.
write_corridor_map "$WORK/corridor.map" 0
start_game
wait_title_screen
open_game_menu

note "Options: Normal -> Easy"
click $MENU_X $MENU_OPTIONS_Y
wait_for_screen is_options
click $OPTIONS_EASIER_X $OPTIONS_DIFFICULTY_Y
click $OPTIONS_EXIT_X $OPTIONS_EXIT_Y
wait_for_screen is_menu

note "a map file cut short is refused with an alert; OK brings the menu back"
head -c 995 "$WORK/corridor.map" >"$WORK/short.map"
# Inside the alert box, clear of the pointer left on Custom Game.
ALERT_W=80 ALERT_H=40 ALERT_X=340 ALERT_Y=215
screen_capture "$WORK/menu.png"
start_custom_map short.map
screen_capture "$WORK/refused.png"
same_region "$WORK/menu.png" "$WORK/refused.png" $ALERT_W $ALERT_H $ALERT_X $ALERT_Y &&
  fail "no alert over the menu for a short map file"
press_key Return
sleep 1
screen_capture "$WORK/menu_again.png"
same_region "$WORK/menu.png" "$WORK/menu_again.png" $ALERT_W $ALERT_H $ALERT_X $ALERT_Y ||
  fail "the menu did not come back as it was after OK"

note "a maze that could never end (it counts a dot more than it holds) is refused the same way"
write_corridor_map "$WORK/endless.map" 0 $((CORRIDOR_DOTS + 1))
start_custom_map endless.map
screen_capture "$WORK/refused_endless.png"
same_region "$WORK/menu.png" "$WORK/refused_endless.png" $ALERT_W $ALERT_H $ALERT_X $ALERT_Y &&
  fail "no alert over the menu for a maze that cannot end"
press_key Return
sleep 1
screen_capture "$WORK/menu_again.png"
same_region "$WORK/menu.png" "$WORK/menu_again.png" $ALERT_W $ALERT_H $ALERT_X $ALERT_Y ||
  fail "the menu did not come back as it was after OK on the endless maze"

note "Custom Game on corridor.map, RIGHT held until the maze is cleared"
start_custom_map corridor.map
hold_key Right 4
sleep 1

note "name entry and the high-score screen"
type_text "Tester"
press_key Return
sleep 1
click $SCORES_EXIT_X $SCORES_EXIT_Y
sleep 1
leave_to_exit

expect_eq "$((CORRIDOR_DOTS * CORRIDOR_DOT_VALUE)) 1 Tester" "$(hsc_entry 0)" "best entry of kiv.hsc"
expect_eq "0 1 Kiv-Killer" "$(hsc_entry 1)" "second entry of kiv.hsc"
e2e_pass
