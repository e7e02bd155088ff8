#!/bin/bash
# The game on a 1920x1080 desktop with a window manager: full screen shows the
# picture at 2x in the middle, clicks land where they point, Alt+Enter makes it
# a 2x window and back, and the window's close button ends the game the normal
# way.
source "$(dirname "$0")/lib.sh"

E2E_SCREEN=1920x1080
SCREEN_W=1920
SCREEN_H=1080
# The 2x picture in the middle of the screen.
PIC_X=320
PIC_Y=60
WM_PID=""

e2e_teardown() {
  if [ -n "$WM_PID" ]; then
    kill "$WM_PID" 2>/dev/null
    wait "$WM_PID" 2>/dev/null
  fi
}

e2e_setup
openbox --sm-disable >"$WORK/.openbox.log" 2>&1 &
WM_PID=$!

# The game's own top-level window (the window manager has windows of its own).
client_window() { xdotool search --onlyvisible --class gloomhaunt 2>/dev/null | head -n 1; }
have_window() { [ -n "$(client_window)" ]; }
# "w h" of a window's inside, as xwininfo tells it.
window_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}'
}
sized() {  # w h: the game's window has that size now
  [ "$(window_size "$WID")" = "$1 $2" ]
}
# The whole screen as raw RGB.
capture_big() { import -window root -depth 8 rgb:"$1" 2>/dev/null || fail "cannot capture the screen"; }
# The picture's part of a big capture brought back to 640x480 (every other pixel).
picture_of() {
  convert -size ${SCREEN_W}x${SCREEN_H} -depth 8 rgb:"$1" -crop 1280x960+$PIC_X+$PIC_Y +repage \
    -sample 50% -depth 8 rgb:"$2"
}
# Clicks at a picture point, through the 2x scale.
click_scaled() {  # x y
  click $((PIC_X + 2 * $1 + 1)) $((PIC_Y + 2 * $2 + 1))
}

start_game
wait_until "no game window" have_window
WID=$(client_window)
xdotool windowfocus "$WID" 2>/dev/null
rm -f editor.pcx
xdotool keydown F10
wait_for_file editor.pcx || { xdotool keyup F10; fail "the title screen did not answer F10"; }
xdotool keyup F10
sleep 0.3

note "full screen: the window covers the desktop"
wait_until "the window is not desktop-sized" sized $SCREEN_W $SCREEN_H

note "the title at 2x: the middle of the screen is the 640x480 picture with every pixel doubled"
move_pointer 0 0  # clamped to the picture's corner, away from the middle
sleep 0.3
capture_big "$WORK/title_big.rgb"
convert editor.pcx -filter point -resize 200% -crop 640x480+320+240 +repage -depth 8 rgb:"$WORK/want.rgb"
convert -size ${SCREEN_W}x${SCREEN_H} -depth 8 rgb:"$WORK/title_big.rgb" \
  -crop 640x480+$((PIC_X + 320))+$((PIC_Y + 240)) +repage -depth 8 rgb:"$WORK/got.rgb"
cmp -s "$WORK/want.rgb" "$WORK/got.rgb" || {
  convert -size ${SCREEN_W}x${SCREEN_H} -depth 8 rgb:"$WORK/title_big.rgb" "$WORK/title_big.png"
  fail "the middle of the title is not the picture at 2x (see title_big.png)"
}
note "the black bars beside the picture"
expect_eq "0 0 0" "$(od -An -tu1 -v -j $(((540 * SCREEN_W + 100) * 3)) -N3 "$WORK/title_big.rgb" |
  tr -s ' ' | sed 's/^ //')" "left bar"

note "a click on the scaled GAME button opens the game menu"
read -r x1 y1 x2 y2 <<<"$TITLE_GAME"
click_scaled $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
menu_shown() {
  capture_big "$WORK/.big.rgb"
  picture_of "$WORK/.big.rgb" "$WORK/.screen.rgb"
  SHOT="$WORK/.screen.rgb"
  is_menu
}
wait_until "no game menu after the scaled click" menu_shown

note "Alt+Enter: a window at 2x, then full screen again"
xdotool key alt+Return
wait_until "no 2x window after Alt+Enter" sized 1280 960
xdotool windowfocus "$WID" 2>/dev/null
sleep 0.3
xdotool key alt+Return
wait_until "not full screen again after Alt+Enter" sized $SCREEN_W $SCREEN_H
xdotool key F11
wait_until "no window after F11" sized 1280 960

note "the window's close button ends the game the normal way"
xdotool windowfocus "$WID" 2>/dev/null
sleep 0.3
xdotool key alt+F4  # the window manager's close
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"
[ -s kiv.hsc ] || fail "kiv.hsc was not written"
grep -q "Thank you for playing!" stdout.txt || fail "no closing banner"
note "the window's choice is remembered"
grep -qx "full_screen = no" display.cfg || fail "display.cfg does not keep the window: $(cat display.cfg 2>&1)"

e2e_pass
