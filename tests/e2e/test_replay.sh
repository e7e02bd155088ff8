#!/bin/bash
# Every game is recorded: a custom game on the corridor (paused once, the quit
# question answered no, then cleared) leaves "last.ghr" and, as its score
# enters the table, the same recording kept for its row. The maze tool plays
# it again to the same result; a click on the row watches it from the
# high-score screen; `gloomhaunt --replay` plays it to its end and exits 0 (as
# it does when asked to end while held), and a damaged recording is refused in
# one line.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/game_maps.sh"

TOOL="$BUILD_DIR/tools/maze/gloomhaunt-maze"

e2e_setup
play_corridor_game 1

note "P twice, ESC answered N, then the corridor cleared"
press_key p
sleep 0.3
press_key p
answer_quit n
sleep 0.3
clear_corridor
type_text "Tester"
press_key Return
wait_for_screen is_high_scores
[ -s last.ghr ] || fail "no last.ghr after the game"
read -r score level name <<<"$(hsc_entry 0)"
expect_eq "1 Tester" "$level $name" "the new row"
KEPT=kiv-$score-1-546573746572.ghr  # "Tester" in hexadecimal
[ -s "$KEPT" ] || fail "no $KEPT for the new row: $(ls)"
cmp -s last.ghr "$KEPT" || fail "the row's recording is not the game's"

note "the maze tool plays last.ghr to the recorded result"
"$TOOL" replay --verify last.ghr >replay.out 2>tool.err
expect_eq 0 "$?" "replay --verify last.ghr ($(cat replay.out tool.err))"
grep -Eq "^  custom +$score +" replay.out || fail "not the corridor's score: $(cat replay.out)"

note "a click on the row watches the game, and the table comes back"
screen_capture "$WORK/table.rgb"
click 200 90
until_capture "$WORK/watching.rgb" differs "$WORK/table.rgb" "$WORK/watching.rgb" 440 300 20 100
wait_for_screen is_high_scores
click_button $SCORES_EXIT
wait_for_screen is_menu
leave_to_exit

note "gloomhaunt --replay last.ghr: played to its end, exit status 0"
start_game ./gloomhaunt --replay last.ghr
wait_exit 60
expect_eq 0 "$GAME_STATUS" "exit status of --replay"
grep -q gloomhaunt: "$WORK/stderr.txt" && fail "--replay complained: $(grep gloomhaunt: "$WORK/stderr.txt")"

note "SIGTERM while watching, held with P: it ends at once, exit status 0"
head -c $((640 * 480 * 3)) /dev/zero >"$WORK/black.rgb"
start_game ./gloomhaunt --replay last.ghr
until_capture "$WORK/watching.rgb" differs "$WORK/black.rgb" "$WORK/watching.rgb" $PLAYFIELD
sleep 0.5
press_key p
sleep 0.5
kill -s TERM "$GAME_PID"
wait_exit 10
expect_eq 0 "$GAME_STATUS" "exit status of --replay ended by SIGTERM"

note "a damaged recording: one line, exit status 1"
head -c 30 last.ghr >cut.ghr
start_game ./gloomhaunt --replay cut.ghr
wait_exit 30
expect_eq 1 "$GAME_STATUS" "exit status of --replay on a cut file"
expect_eq "gloomhaunt: cut.ghr: the recording is cut short" "$(grep -v '^ALSA' "$WORK/stderr.txt")" "the refusal"
e2e_pass
