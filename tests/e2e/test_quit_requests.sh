#!/bin/bash
# Asked to end from outside: SIGTERM, SIGINT and SIGHUP on the title screen
# in play and in the editor's own dialogs end the game the normal way (scores
# kept, kiv.hsc written, the banner, status 0); a display that goes away ends it at once with one line
# and status 1, kiv.hsc untouched.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

ended_normally() {  # what
  expect_eq 0 "$GAME_STATUS" "$1: exit status"
  [ -s kiv.hsc ] || fail "$1: kiv.hsc not written"
  grep -q "Thank you for playing!" stdout.txt || fail "$1: no closing banner"
  grep -q "Error" stdout.txt && fail "$1: an error line: $(grep Error stdout.txt)"
  return 0
}

e2e_setup
for signal in TERM INT HUP; do
  note "SIG$signal on the title screen"
  rm -f kiv.hsc
  start_game
  wait_title_screen
  kill -s "$signal" "$GAME_PID"
  wait_exit 10
  ended_normally "SIG$signal"
done

note "SIGTERM in play: the game ends as the quit question's Y does, the score kept"
play_corridor_game 1
hold_key Right 1.5
kill -s TERM "$GAME_PID"
wait_exit 15
ended_normally "SIGTERM in play"
read -r score level _ <<<"$(hsc_entry 0)"
[ "$score" -gt 0 ] || fail "the score of the game ended by SIGTERM is not in the table: $(hsc_entry 0)"

for dialog in PREFERENCES REPLACE; do
  note "SIGTERM in the editor's $dialog dialog: it closes as its Exit or Cancel would, and the program ends"
  start_game
  wait_title_screen
  screen_capture "$WORK/title.rgb"
  click_button $TITLE_MAP_EDITOR
  until_capture "$WORK/editor.rgb" differs "$WORK/title.rgb" "$WORK/editor.rgb" 120 25 480 450
  sleep 1  # the editor fades in
  screen_capture "$WORK/editor.rgb"
  eval "click_button \$EDITOR_$dialog"
  until_capture "$WORK/dialog.rgb" differs "$WORK/editor.rgb" "$WORK/dialog.rgb" 180 100 230 180
  kill -s TERM "$GAME_PID"
  wait_exit 10
  ended_normally "SIGTERM in $dialog"
done

note "the display goes away: one line, status 1 within two seconds, kiv.hsc untouched"
cp kiv.hsc "$WORK/kept.hsc"
start_game
wait_title_screen
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=""
wait_exit 2
expect_eq 1 "$GAME_STATUS" "exit status without a display"
expect_eq "Error: Lost the connection to the display" "$(tail -n 1 stdout.txt)" "last line"
cmp -s kiv.hsc "$WORK/kept.hsc" || fail "kiv.hsc changed when the display went away"

e2e_pass
