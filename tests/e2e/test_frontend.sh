#!/bin/bash
# The game menu and the screens it opens, seen from outside: View High Scores
# with Reset, Exit and ESC; Options left only by Exit; Credits left by a key;
# the menu left by Previous Menu and by ESC; one ESC leaves one screen only.
# Screens are told apart by where their frames and button corners sit on the
# captured X screen.
source "$(dirname "$0")/lib.sh"

GAME_X=80 GAME_Y=242          # the title's GAME button
TITLE_EXIT_X=80 TITLE_EXIT_Y=302
MENU_X=320                    # the menu's column: one button every 40 pixels
MENU_OPTIONS_Y=235 MENU_SCORES_Y=275 MENU_CREDITS_Y=315 MENU_PREVIOUS_Y=355
SCORES_EXIT_X=200 SCORES_RESET_X=440 SCORES_BUTTON_Y=435
OPTIONS_EXIT_X=320 OPTIONS_EXIT_Y=415

source "$(dirname "$0")/screens.sh"

# The title loop is running when a held F10 writes "editor.pcx".
wait_for_title() {
  rm -f editor.pcx
  key_down F10
  wait_for_file editor.pcx "$E2E_TIMEOUT" quiet || { key_up F10; fail "not back on the title screen"; }
  key_up F10
  sleep 0.3
  rm -f editor.pcx
}

# ESC is held down a while and released: the screen it was pressed on goes,
# the one under it stays (the menu's buttons, or the title loop answering F10).
escape_once() {
  key_down Escape
  sleep 0.4
  key_up Escape
}

open_menu() {
  click $GAME_X $GAME_Y
  wait_for_screen is_menu
}

e2e_setup
# A table with one real entry, so that Reset shows in the file written at exit.
{
  printf '\x09\x03\0\0\x05\0\0\0Tester\0\0\0\0\0\0\0\0\0\0'   # 777, level 5
  for i in $(seq 14); do printf '\0\0\0\0\x01\0\0\0Kiv-Killer\0\0\0\0\0\0'; done
} >kiv.hsc
start_game
wait_title_screen

note "GAME opens the menu"
open_menu

note "View High Scores: Exit back to the menu"
click $MENU_X $MENU_SCORES_Y
wait_for_screen is_high_scores
click $SCORES_EXIT_X $SCORES_BUTTON_Y
wait_for_screen is_menu

note "Options: ESC does nothing, Exit returns"
click $MENU_X $MENU_OPTIONS_Y
wait_for_screen is_options
hold_key Escape 0.5
sleep 0.3
capture
is_options || fail "ESC left the options screen"
click $OPTIONS_EXIT_X $OPTIONS_EXIT_Y
wait_for_screen is_menu

note "Credits: the text rises until a key is pressed; ESC leaves the credits alone"
click $MENU_X $MENU_CREDITS_Y
sleep 3
capture
first=$(md5sum <"$SHOT")
is_menu && fail "the credits did not open"
sleep 0.5
capture
[ "$(md5sum <"$SHOT")" != "$first" ] || fail "the credits do not move"
escape_once
wait_for_screen is_menu
sleep 0.5
capture
is_menu || fail "one ESC on the credits left the menu too"

note "Previous Menu returns to the title"
click $MENU_X $MENU_PREVIOUS_Y
wait_for_title

note "ESC leaves the menu for the title screen, and no further"
open_menu
escape_once
wait_for_title
kill -0 "$GAME_PID" 2>/dev/null || fail "one ESC on the menu ended the game"

note "Reset in the high-score view; ESC there leaves the view for the menu"
open_menu
click $MENU_X $MENU_SCORES_Y
wait_for_screen is_high_scores
click $SCORES_RESET_X $SCORES_BUTTON_Y
sleep 0.3
capture
is_high_scores || fail "Reset left the high-score view"
escape_once
wait_for_screen is_menu
sleep 0.5
capture
is_menu || fail "one ESC in the high-score view left the menu too"
click $MENU_X $MENU_PREVIOUS_Y
wait_for_title

click $TITLE_EXIT_X $TITLE_EXIT_Y
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
entry=$(printf '\0\0\0\0\1\0\0\0Kiv-Killer\0\0\0\0\0\0' | od -An -tx1 | tr -d ' \n')
want=""
for i in $(seq 15); do want+=$entry; done
expect_eq "$want" "$(od -An -tx1 -v kiv.hsc | tr -d ' \n')" "kiv.hsc after Reset"

e2e_pass
