#!/bin/bash
# The front end from the keyboard alone: the title, the game menu, Custom
# Game's file selector, a game played to a high score, the name (typed and
# turned a letter at a time with the arrows), the
# high-score screen and back, then a game quit with ESC, Y and SPACE, and
# EXIT. No focus shows until a key asks for it, and a move of the pointer
# takes it away to the very same pixels.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

# tap KEY: a key pressed and let go at once. The menus and the name entry
# take these keys from the key queue, so a short press is not lost, and
# one held long on a busy machine would repeat.
tap() {
  xdotool key "$1"
  sleep 0.1
}

# region_of X1 Y1 X2 Y2: the button's rectangle as "W H X Y" for same_region.
region_of() { echo $(($3 - $1 + 1)) $(($4 - $2 + 1)) "$1" "$2"; }

# focus_on NAME BASELINE NAME...: in the last capture the named button
# differs from the baseline capture and the others of the list do not, so
# the focus shows there and nowhere else, and the baseline showed none.
focus_on() {
  local want=$1 baseline=$2
  shift 2
  local name
  for name in "$@"; do
    if [ "$name" = "$want" ]; then
      differs "$baseline" "$SHOT" $(region_of ${!name}) || return 1
    else
      same_region "$baseline" "$SHOT" $(region_of ${!name}) || return 1
    fi
  done
}
TITLE_LIST=(TITLE_GAME TITLE_MAP_EDITOR TITLE_EXIT)
MENU_LIST=(MENU_START_GAME MENU_CUSTOM_GAME MENU_OPTIONS MENU_HIGH_SCORES MENU_CREDITS
  MENU_PREVIOUS_MENU)
title_focus_on() { capture && focus_on "$1" "$WORK/title.rgb" "${TITLE_LIST[@]}"; }
menu_focus_on() { capture && focus_on "$1" "$WORK/menu.rgb" "${MENU_LIST[@]}"; }

e2e_setup
write_corridor_map "$WORK/corridor.map" 0  # no monsters: RIGHT held clears it
start_game
wait_title_screen
capture
cp "$SHOT" "$WORK/title.rgb"

note "the title: Down shows GAME; the pointer moved away and back leaves today's screen"
tap Down
wait_until "no focus on GAME" title_focus_on TITLE_GAME
read -r px py <<<"$(xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')"
move_pointer $((px + 7)) $((py + 5))
move_pointer "$px" "$py"
until_capture "$WORK/hidden.rgb" same_region "$WORK/title.rgb" "$WORK/hidden.rgb" 640 480 0 0

note "Down, Return: the game menu, with no focus shown (the next check proves it)"
tap Down
press_key Return
wait_for_screen is_menu
cp "$SHOT" "$WORK/menu.rgb"

# select_map NAME: Return on Custom Game, the name typed into the selector, Return.
select_map() {
  screen_capture "$WORK/.before_selector.rgb"
  press_key Return
  until_capture "$WORK/.selector.rgb" differs "$WORK/.before_selector.rgb" "$WORK/.selector.rgb" \
    $SELECTOR_AREA
  type_text "$1"
  press_key Return
}

note "Down, Down, Return: Custom Game; a short map's alert answered with Return"
tap Down
tap Down
wait_until "no focus on Custom Game" menu_focus_on MENU_CUSTOM_GAME
head -c 995 "$WORK/corridor.map" >"$WORK/short.map"
select_map short.map
until_capture "$WORK/alert.rgb" alert_shown "$WORK/alert.rgb"
press_key Return
wait_for_screen is_menu
sleep 1
capture
is_menu || fail "the Return that answered the alert pressed Custom Game again"
wait_until "no focus back on Custom Game after the alert" menu_focus_on MENU_CUSTOM_GAME

note "Return: Custom Game's selector takes corridor.map"
select_map corridor.map
clear_corridor

note "the name typed and turned a letter at a time with the arrows"
type_text "Key"
tap Up      # a new letter: A
tap Up      # B
tap Down    # A again
tap Right   # moves on past it
type_text "s"
press_key Return
wait_for_screen is_high_scores

note "the high-score screen: Right shows Exit, Return leaves"
tap Right
press_key Return
wait_for_screen is_menu
wait_until "no focus back on Custom Game" menu_focus_on MENU_CUSTOM_GAME
read -r score level name <<<"$(hsc_entry 0)"
expect_eq "1 KeyAs" "$level $name" "best entry's level and name"

note "Home, Return: a game; ESC, Y, SPACE: back on the menu, the game not started again"
tap Home
press_key Return
wait_in_play
answer_quit y
sleep 0.5
press_key space
wait_for_screen is_menu
sleep 1
capture
is_menu || fail "the menu did not stay after the game"
wait_until "no focus back on Start Game" menu_focus_on MENU_START_GAME

note "End, Return: the title with the focus on GAME; End, Return: EXIT"
tap End
press_key Return
wait_until "no title with the focus on GAME" title_focus_on TITLE_GAME
tap End
press_key Return
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
e2e_pass
