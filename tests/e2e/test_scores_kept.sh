#!/bin/bash
# A new high score is on disk as soon as its name is entered, and stays there
# when the game is told to end on the high-score screen (SIGTERM, as at a
# log-out), which it does the normal way.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

e2e_setup
write_corridor_map "$WORK/corridor.map" 0  # no monsters: RIGHT held clears it
start_game
wait_title_screen
open_game_menu
start_custom_map corridor.map
clear_corridor

note "name entered, then SIGTERM on the high-score screen"
type_text "Keeper"
press_key Return
wait_for_screen is_high_scores
kill -TERM "$GAME_PID"
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status after SIGTERM"
[ -f kiv.hsc ] || fail "no kiv.hsc after the name was entered"
read -r score level name <<<"$(hsc_entry 0)"
[ "$score" -ge $((CORRIDOR_DOTS * CORRIDOR_DOT_VALUE)) ] || fail "best score in kiv.hsc: $score"
expect_eq "1 Keeper" "$level $name" "best entry's level and name"
expect_eq "0 1 Kiv-Killer" "$(hsc_entry 1)" "second entry of kiv.hsc"
e2e_pass
