#!/bin/bash
# The game menu and the screens it opens, seen from outside: View High Scores
# with Reset, Exit and ESC; Options left only by Exit; Credits left by a key;
# the menu left by Previous Menu and by ESC. Screens are told apart by where
# their frames and button corners sit on the captured X screen.
source "$(dirname "$0")/lib.sh"

GAME_X=80 GAME_Y=242          # the title's GAME button
TITLE_EXIT_X=80 TITLE_EXIT_Y=302
MENU_X=320                    # the menu's column: one button every 40 pixels
MENU_OPTIONS_Y=235 MENU_SCORES_Y=275 MENU_CREDITS_Y=315 MENU_PREVIOUS_Y=355
SCORES_EXIT_X=200 SCORES_RESET_X=440 SCORES_BUTTON_Y=435
OPTIONS_EXIT_X=320 OPTIONS_EXIT_Y=415

source "$(dirname "$0")/screens.sh"

# The title with GAME held pressed, MAP EDITOR and EXIT released: the title
# buttons' highlight and shadow swapped on GAME alone.
is_title_game_pressed() {
  local shadow highlight
  shadow=$(rgb 150 315) highlight=$(rgb 10 290)
  [ "$shadow" != "$highlight" ] && [ "$(rgb 10 230)" = "$shadow" ] &&
    [ "$(rgb 150 255)" = "$highlight" ] && [ "$(rgb 10 260)" = "$highlight" ] &&
    [ "$(rgb 150 285)" = "$shadow" ]
}

# The title loop is running when a held F10 writes "editor.pcx".
wait_for_title() {
  rm -f editor.pcx
  key_down F10
  wait_for_file editor.pcx "$E2E_TIMEOUT" quiet || { key_up F10; fail "not back on the title screen"; }
  key_up F10
  sleep 0.3
  rm -f editor.pcx
}

# ESC is only sampled, so it is held until the screen has taken it; but the
# title loop samples it too and would end the game if it were still down.
# So the left button is first held down where the title's GAME button lies
# (nothing there on the menu or the high-score view): the title loop's first
# pass then stays in GAME's press, shown pressed, until the button is let go.
# ESC is released while it waits there, and the press is dragged off GAME
# before the button comes up, which counts as no click.
escape_to_title() {
  move_pointer $GAME_X $GAME_Y
  mouse_down
  key_down Escape
  wait_for_screen is_title_game_pressed
  key_up Escape
  sleep 0.2
  move_pointer 320 400
  sleep 0.1
  mouse_up
  wait_for_title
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

note "Credits: the text rises until a key is pressed"
click $MENU_X $MENU_CREDITS_Y
sleep 3
capture
first=$(md5sum <"$SHOT")
is_menu && fail "the credits did not open"
sleep 0.5
capture
[ "$(md5sum <"$SHOT")" != "$first" ] || fail "the credits do not move"
press_key space
wait_for_screen is_menu

note "Previous Menu returns to the title"
click $MENU_X $MENU_PREVIOUS_Y
wait_for_title

note "ESC leaves the menu"
open_menu
escape_to_title

note "Reset in the high-score view; ESC there leaves the view (and the menu, still sampling it)"
open_menu
click $MENU_X $MENU_SCORES_Y
wait_for_screen is_high_scores
click $SCORES_RESET_X $SCORES_BUTTON_Y
sleep 0.3
capture
is_high_scores || fail "Reset left the high-score view"
escape_to_title

click $TITLE_EXIT_X $TITLE_EXIT_Y
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
entry=$(printf '\0\0\0\0\1\0\0\0Kiv-Killer\0\0\0\0\0\0' | od -An -tx1 | tr -d ' \n')
want=""
for i in $(seq 15); do want+=$entry; done
expect_eq "$want" "$(od -An -tx1 -v kiv.hsc | tr -d ' \n')" "kiv.hsc after Reset"

e2e_pass
