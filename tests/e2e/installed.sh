# Helpers for the tests of an installed game. Sourced after lib.sh.

# The game's data directory once installed, every file of it linked from the
# player's directory: the twelve datafiles, and the library's allegro.cfg and
# patches.dat.
INSTALLED_DATA="allegro.cfg kiv.dat kiv2.dat maps.dat patches.dat set0.dat set1.dat set2.dat set3.dat set4.dat set5.dat set6.dat set7.dat sounds.dat"
# The application icon's sizes under share/icons/hicolor.
ICON_SIZES="16 24 32 48 64 128 256"

# The maze texts installed for maze makers: each built-in maze as NN-<its name>.txt,
# its name from the text's first line, and example.txt.
installed_maze_texts() {
  local text number name
  for text in "$SOURCE_DIR"/assets/mazes/[0-9][0-9].txt; do
    number=${text##*/}
    name=$(sed -n '1s/^[^"]*"\([^"]*\)".*/\1/p' "$text" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9]\{1,\}/-/g')
    echo "${number%.txt}-$name.txt"
  done
  echo example.txt
}

# installed_setup: e2e_setup, less the copy of the build tree's run directory:
# WORK is the game's HOME, and the library would find allegro.cfg and
# patches.dat there in place of the player's links.
installed_setup() {
  e2e_setup
  local name
  for name in "$RUN_DIR"/*; do
    rm -rf "${WORK:?}/${name##*/}"
  done
  unset XDG_DATA_HOME
}

# tree_state DIR: every entry under DIR with its type, mode, size and time of
# change, to show that nothing was written there.
tree_state() {
  (cd "$1" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort)
}

# play_installed COMMAND PLAYER_DIR: starts the installed game with COMMAND
# from the current directory (HOME is WORK), waits for the title screen,
# leaves with ESC and checks that the new high-score table landed in
# PLAYER_DIR. The test's shell is left in PLAYER_DIR.
play_installed() {
  local command=$1 player_dir=$2
  start_game "$command"
  wait_window
  # The title-screen probe (F10's editor.pcx) lands where the game runs.
  cd "$player_dir" || fail "no player's directory $player_dir"
  wait_title_screen
  press_key Escape
  wait_exit
  expect_eq 0 "$GAME_STATUS" "exit status of the installed game"
  [ -f "$player_dir/kiv.hsc" ] || fail "no kiv.hsc in $player_dir"
  expect_eq 360 "$(stat -c %s "$player_dir/kiv.hsc")" "kiv.hsc size"
}
