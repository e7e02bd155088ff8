#!/bin/bash
# Start-up, the title screen and shutdown, seen from outside: the console
# lines, the exit status, "kiv.hsc" and the F10 screenshot.
source "$(dirname "$0")/lib.sh"

read -r GAME_X1 GAME_Y1 GAME_X2 GAME_Y2 <<<"$TITLE_GAME"  # the GAME button's outer bevel lines
GAME_MIDDLE_X=$(((GAME_X1 + GAME_X2) / 2)) GAME_MIDDLE_Y=$(((GAME_Y1 + GAME_Y2) / 2))

# The start-up lines up to the title screen; the sound lines depend on the machine.
check_startup_lines() {
  local got
  got=$(head -n 6 stdout.txt)
  local sound_ok=0
  if [ "$(sed -n 3p stdout.txt)" = "No sound and music drivers found" ]; then
    sound_ok=1
    got=$(head -n 6 stdout.txt)
    expect_eq "Initializing...
Installing sound...
No sound and music drivers found
Loading set graphics ...
Loading title graphics ... 
Loading sounds ..." "$got" "start-up lines"
  else
    sed -n 3p stdout.txt | grep -q '^Sound driver ' && sed -n 4p stdout.txt | grep -q '^Music driver ' ||
      fail "neither driver lines nor the no-driver line: $(sed -n 3,4p stdout.txt)"
    expect_eq "Initializing...
Installing sound...
Loading set graphics ...
Loading title graphics ... 
Loading sounds ..." "$(sed '3,4d' stdout.txt | head -n 5)" "start-up lines"
  fi
}

# Everything after the start-up lines is the closing banner.
check_banner() {
  local banner
  banner=$(grep -n -m1 '^ -\{69\} $' stdout.txt | cut -d: -f1)
  [ -n "$banner" ] || fail "no closing banner"
  # The version is the project's own, as CMake holds it.
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")
  [ -n "$version" ] || fail "no project version in the build's cache"
  tail -n +"$banner" stdout.txt | grep -qF "G L O O M H A U N T   v$version" ||
    fail "no product line with version $version"
  [ "$(tail -c 3 stdout.txt | od -An -c | tr -d ' ')" = '\n\n\n' ] || fail "banner does not end in blank lines"
}

# A default table: fifteen entries of score 0, level 1, "Kiv-Killer".
check_default_scores() {
  [ -f kiv.hsc ] || fail "kiv.hsc was not written"
  expect_eq 360 "$(stat -c %s kiv.hsc)" "kiv.hsc size"
  local entry
  entry=$(printf '\0\0\0\0\1\0\0\0Kiv-Killer\0\0\0\0\0\0' | od -An -tx1 | tr -d ' \n')
  local want="" i
  for i in $(seq 15); do want+=$entry; done
  expect_eq "$want" "$(od -An -tx1 -v kiv.hsc | tr -d ' \n')" "kiv.hsc contents"
}

run_to_title() {
  start_game
  wait_title_screen
}

note "EXIT: status 0, lines, banner, default kiv.hsc"
e2e_setup
run_to_title
# Clicks on GAME's outer bevel lines do nothing: had the menu opened, the
# EXIT click below would land on the menu and the game would not end.
click $GAME_MIDDLE_X $GAME_Y1
click $GAME_X1 $GAME_MIDDLE_Y
click $GAME_X2 $GAME_MIDDLE_Y
click $GAME_MIDDLE_X $GAME_Y2
click_button $TITLE_EXIT
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status after EXIT"
check_startup_lines
check_banner
check_default_scores

note "ESC: same ending"
rm -f kiv.hsc
run_to_title
# ESC held: nothing happens until it is released; then the game ends.
key_down Escape
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while ESC was still down"
key_up Escape
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status after ESC"
check_banner
check_default_scores

note "F10 writes editor.pcx of 640x480"
run_to_title
hold_key F10 0.3
wait_for_file editor.pcx
expect_eq "640 480" "$(pcx_size editor.pcx)" "editor.pcx size"
# The EXIT button's outer top-left corner is its highlight colour, 110.
expect_eq 110 "$(pcx_pixel editor.pcx 10 290 | cut -d' ' -f1)" "EXIT button corner colour"
press_key Escape
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status"

note "a kept kiv.hsc: a short file keeps what it has, a name with no terminator is cut at 15"
{
  printf '\x39\x30\0\0\x07\0\0\0Sixteen-letters!'   # 12345, level 7, no terminator
  printf '\x10\0\0\0\x02\0\0\0Bo\0'                # 16, level 2, short record cut after the name
} >kiv.hsc
run_to_title
press_key Escape
wait_exit
expect_eq 0 "$GAME_STATUS" "exit status with a short kiv.hsc"
expect_eq 360 "$(stat -c %s kiv.hsc)" "rewritten kiv.hsc size"
expect_eq "$(printf '\x39\x30\0\0\x07\0\0\0Sixteen-letters\0' | od -An -tx1 | tr -d ' \n')" \
  "$(od -An -tx1 -v -N24 kiv.hsc | tr -d ' \n')" "first entry"
expect_eq "1000000002000000426f00" "$(od -An -tx1 -v -j24 -N11 kiv.hsc | tr -d ' \n')" "second entry"
expect_eq 0 "$(od -An -tu1 -v -j35 kiv.hsc | tr -s ' \n' '\n' | grep -cv '^0*$')" "the rest stays zero"

note "an unreadable kiv.hsc stops start-up"
printf 'x' >kiv.hsc
chmod 000 kiv.hsc
runner=()
if [ "$(id -u)" = 0 ]; then
  # root reads any file: run the game as nobody in a directory nobody may use
  chmod 777 "$WORK"
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
HOME="$WORK" "${runner[@]}" ./gloomhaunt >stdout.txt 2>stderr.txt
status=$?
expect_eq 1 "$status" "exit status with an unreadable kiv.hsc"
expect_eq "Error: Error reading file: kiv.hsc
Delete it and try running again." "$(tail -n 3 stdout.txt)" "unreadable kiv.hsc message"
expect_eq '\n\n' "$(tail -c 2 stdout.txt | od -An -c | tr -d ' ')" "blank line after the message"
rm -f kiv.hsc

note "kiv.hsc a named pipe: start-up stops with the message instead of waiting on it"
mkfifo kiv.hsc
start_game
wait_exit
expect_eq 1 "$GAME_STATUS" "exit status with a named pipe as kiv.hsc"
expect_eq "Error: Error reading file: kiv.hsc
Delete it and try running again." "$(tail -n 3 stdout.txt)" "named pipe message"
[ -p kiv.hsc ] || fail "the named pipe was replaced"
rm -f kiv.hsc

note "set3.dat missing: message and status 1, no graphics mode"
mv set3.dat set3.away
HOME="$WORK" ./gloomhaunt >stdout.txt 2>stderr.txt
status=$?
mv set3.away set3.dat
expect_eq 1 "$status" "exit status without set3.dat"
expect_eq "Error: Cannot find file set3.dat" "$(tail -n 1 stdout.txt)" "missing file message"
expect_eq "Initializing...
Installing sound..." "$(head -n 2 stdout.txt)" "lines before the message"
grep -q '^Loading' stdout.txt && fail "datafiles loaded although set3.dat is missing"
[ -f kiv.hsc ] && fail "kiv.hsc written after a fatal error"

note "damaged datafiles: a message naming the file and status 1, no graphics mode"
mv kiv.dat kiv.good
cp set0.dat kiv.dat    # a tile set where the screens should be
HOME="$WORK" ./gloomhaunt >stdout.txt 2>stderr.txt
status=$?
expect_eq 1 "$status" "exit status with a wrong kiv.dat"
tail -n 1 stdout.txt | grep -q '^Error: Wrong contents in file kiv\.dat: ' ||
  fail "no message naming kiv.dat: $(tail -n 1 stdout.txt)"
mv kiv.good kiv.dat
mv maps.dat maps.good
head -c 100 maps.good >maps.dat   # cut short
HOME="$WORK" ./gloomhaunt >stdout.txt 2>stderr.txt
status=$?
mv maps.good maps.dat
expect_eq 1 "$status" "exit status with a cut maps.dat"
expect_eq "Error: Cannot load file maps.dat" "$(tail -n 1 stdout.txt)" "message for a cut maps.dat"

note "no X display: a clear message and status 1"
env -u DISPLAY HOME="$WORK" ./gloomhaunt >stdout.txt 2>stderr.txt
status=$?
expect_eq 1 "$status" "exit status without a display"
expect_eq "Initializing..." "$(head -n 1 stdout.txt)" "first line"
grep -q '^Error: .*X display' stdout.txt || fail "no message about the X display: $(cat stdout.txt)"

e2e_pass
