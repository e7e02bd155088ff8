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
# top-left corners of its buttons, with the shadow 157 elsewhere.
is_menu() {  # Start Game (200,140)-(440,170) and Previous Menu (200,340)-(440,370)
  local frame
  frame=$(rgb 0 0)
  [ "$(rgb 200 140)" = "$frame" ] && [ "$(rgb 200 340)" = "$frame" ] &&
    [ "$(rgb 440 370)" != "$frame" ] && [ "$(rgb 440 370)" = "$(rgb 440 140)" ]
}
is_high_scores() {  # Exit (100,420)-(300,450) and Reset (340,420)-(540,450)
  local frame
  frame=$(rgb 0 0)
  [ "$(rgb 100 420)" = "$frame" ] && [ "$(rgb 340 420)" = "$frame" ] &&
    [ "$(rgb 540 450)" != "$frame" ] && [ "$(rgb 200 140)" != "$frame" ]
}
is_options() {  # Exit (215,400)-(425,430), Sound switch (80,100)-(290,130), Music down (350,200)
  local frame
  frame=$(rgb 0 0)
  [ "$(rgb 215 400)" = "$frame" ] && [ "$(rgb 80 100)" = "$frame" ] &&
    [ "$(rgb 350 200)" = "$frame" ] && [ "$(rgb 425 430)" != "$frame" ]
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
