# What the front-end screens look like on the captured X screen, for tests
# that walk through them. Sourced by lib.sh.

SHOT=""  # the last capture of the X screen

capture() {
  SHOT="$WORK/.screen.rgb"
  screen_capture "$SHOT"
}

# rgb X Y: "r g b" of one pixel of the last capture.
rgb() { pixel_rgb "$SHOT" "$1" "$2"; }

# Each screen by its frame colour 142 at (0,0) and the highlight 142 on the
# top-left corners of its buttons, with the shadow 157 elsewhere: a button's
# top-right corner ends in the shadow colour, as its bottom-right does.
is_menu() {  # Start Game and Previous Menu
  local frame s=($MENU_START_GAME) p=($MENU_PREVIOUS_MENU)
  frame=$(rgb 0 0)
  [ "$(rgb "${s[0]}" "${s[1]}")" = "$frame" ] && [ "$(rgb "${p[0]}" "${p[1]}")" = "$frame" ] &&
    [ "$(rgb "${p[2]}" "${p[3]}")" != "$frame" ] &&
    [ "$(rgb "${p[2]}" "${p[3]}")" = "$(rgb "${s[2]}" "${s[1]}")" ]
}
is_high_scores() {  # Exit and Reset, and no Start Game
  local frame e=($SCORES_EXIT) r=($SCORES_RESET) s=($MENU_START_GAME)
  frame=$(rgb 0 0)
  [ "$(rgb "${e[0]}" "${e[1]}")" = "$frame" ] && [ "$(rgb "${r[0]}" "${r[1]}")" = "$frame" ] &&
    [ "$(rgb "${r[2]}" "${r[3]}")" != "$frame" ] && [ "$(rgb "${s[0]}" "${s[1]}")" != "$frame" ]
}
is_options() {  # Exit, the sound switch and the music volume's left arrow
  local frame e=($OPTIONS_EXIT) w=($OPTIONS_SOUND_SWITCH) m=($OPTIONS_MUSIC_DOWN)
  frame=$(rgb 0 0)
  [ "$(rgb "${e[0]}" "${e[1]}")" = "$frame" ] && [ "$(rgb "${w[0]}" "${w[1]}")" = "$frame" ] &&
    [ "$(rgb "${m[0]}" "${m[1]}")" = "$frame" ] && [ "$(rgb "${e[2]}" "${e[3]}")" != "$frame" ]
}

# wait_for_screen CHECK: until the screen passes the check and has settled:
# two captures in a row alike, so a fade-in has ended and the screen's loop
# is polling its buttons.
wait_for_screen() {
  local check=$1 deadline=$((SECONDS + E2E_TIMEOUT)) last="" now
  while :; do
    capture
    if "$check"; then
      now=$(md5sum <"$SHOT")
      [ "$now" = "$last" ] && return 0
      last=$now
    else
      last=""
    fi
    [ $SECONDS -lt $deadline ] || { screen_png "$WORK/failed.png"; fail "no $check screen (see failed.png)"; }
    sleep 0.1
  done
}

# Title screen -> game menu, once it has faded in and takes clicks; the
# settled menu is kept in $WORK/menu.rgb.
open_game_menu() {
  click_button $TITLE_GAME
  wait_for_screen is_menu
  cp "$SHOT" "$WORK/menu.rgb"
}
