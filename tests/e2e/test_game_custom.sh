#!/bin/bash
# A whole game on a custom maze, after choosing Easy in Options: GAME, Options,
# a refused short map file and a refused endless one, Custom Game, the file
# selector, RIGHT held until the corridor is cleared, the name typed, the
# high-score screen, Exit, Previous Menu, EXIT. Then "kiv.hsc" holds the name,
# the Easy score (the dots' values, no bonus) and level 1.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

menu_back() { same_region "$WORK/menu.rgb" "$1" $ALERT; }

e2e_setup
# No monsters at all: a count of 0 plus Easy's bonus of 0.
write_corridor_map "$WORK/corridor.map" 0
start_game
wait_title_screen
open_game_menu

note "Options: Normal -> Easy"
click_button $MENU_OPTIONS
wait_for_screen is_options
click_button $OPTIONS_EASIER
click_button $OPTIONS_EXIT
wait_for_screen is_menu

# A map file cut short, a maze that could never end (it counts a dot more
# than it holds), and one that would be over at once (it counts none).
head -c 995 "$WORK/corridor.map" >"$WORK/short.map"
write_corridor_map "$WORK/endless.map" 0 $((CORRIDOR_DOTS + 1))
write_corridor_map "$WORK/over.map" 0 0
for refused in short endless over; do
  note "$refused.map is refused with an alert; OK brings the menu back"
  start_custom_map $refused.map
  until_capture "$WORK/refused_$refused.rgb" alert_shown "$WORK/refused_$refused.rgb"
  press_key Return
  until_capture "$WORK/menu_again.rgb" menu_back "$WORK/menu_again.rgb"
done

note "Custom Game on corridor.map, RIGHT held until the maze is cleared"
start_custom_map corridor.map
clear_corridor

note "name entry and the high-score screen"
type_text "Tester"
press_key Return
wait_for_screen is_high_scores
click_button $SCORES_EXIT
wait_for_screen is_menu
leave_to_exit

expect_eq "$((CORRIDOR_DOTS * CORRIDOR_DOT_VALUE)) 1 Tester" "$(hsc_entry 0)" "best entry of kiv.hsc"
expect_eq "0 1 Kiv-Killer" "$(hsc_entry 1)" "second entry of kiv.hsc"
e2e_pass
