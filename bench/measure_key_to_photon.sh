#!/bin/bash
# Key press to photon in play, on each difficulty:
#
#   bench/measure_key_to_photon.sh [BUILD_DIR] [PRESSES]     (defaults: build, 40)
#
# For each difficulty the game is started on a private Xvfb screen, the
# difficulty is set on the options screen and the corridor maze is played
# through Custom Game; then bench/key_to_photon presses RIGHT and LEFT in
# turn, each at a random moment, and times the press (flushed to the X
# server) to the first changed pixel around Kiv on the server's screen. The
# wait for Kiv's next step is part of the game's design, so the figures are
# set beside the step length: about half a step, plus up to a frame, plus the
# key's way in and the present, is what a player should see. "step seen" is
# the step as the screen shows it while Kiv finishes a tile: it tells that the
# difficulty was set.
set -u
SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$SRC/build}" && pwd)
PRESSES=${2:-40}
export RUN_DIR=$BUILD/run BUILD_DIR=$BUILD
[ -x "$BUILD/bench/key_to_photon" ] ||
  { echo "build key_to_photon first (cmake --build $BUILD --target key_to_photon)" >&2; exit 2; }
source "$SRC/tests/e2e/lib.sh"
source "$SRC/tests/e2e/game_maps.sh"
E2E_TIMEOUT=60

# Kiv starts on tile (1, 1) of the corridor, drawn at 40,40; one tile right
# and back is all he moves. The monsters stay in their pocket far below.
KIV_AREA="40 40 40 20"
STEP_TICKS=(8 11 13)  # Easy, Normal, Hard: as the game's difficulty rows set them
FRAME_MS=16.7

# Nearest-rank percentile P (0-100) of the numbers on standard input.
percentile() {
  sort -g | awk -v p="$1" '{v[NR]=$1} END {i=int(NR*p/100); if (i < NR*p/100) i++; if (i < 1) i=1; printf "%.1f", v[i]}'
}
median() { sort -g | awk '{v[NR]=$1} END {printf "%.1f", (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

# measure DIFFICULTY_INDEX NAME: one game on that difficulty; a table row.
measure() {
  local index=$1 name=$2 button step_ms expected
  start_game
  wait_title_screen
  open_game_menu
  if [ "$index" != 1 ]; then
    click_button $MENU_OPTIONS
    wait_for_screen is_options
    if [ "$index" = 0 ]; then button=$OPTIONS_EASIER; else button=$OPTIONS_HARDER; fi
    click_button $button
    click_button $OPTIONS_EXIT
    wait_for_screen is_menu
    cp "$SHOT" "$WORK/menu.rgb"
  fi
  start_custom_map corridor.map
  wait_in_play
  step_ms=$((STEP_TICKS[index] * 5))
  "$BUILD/bench/key_to_photon" $KIV_AREA "$PRESSES" "$step_ms" >"$WORK/$name.txt" 2>"$WORK/$name.err" ||
    fail "key_to_photon on $name: $(cat "$WORK/$name.err")"
  stop_game
  expected=$(awk -v s="$step_ms" -v f="$FRAME_MS" 'BEGIN {printf "%.0f", 0.5 + s / 2 + f / 2 + 1}')
  printf '| %s | %d | %s | %s | %s | %s | %s | ~%s |\n' "$name" "$step_ms" \
    "$(sed -n 's/^step seen on the screen: \([0-9.]*\) ms.*/\1/p' "$WORK/$name.err")" \
    "$(median <"$WORK/$name.txt")" "$(percentile 90 <"$WORK/$name.txt")" \
    "$(percentile 0 <"$WORK/$name.txt")" "$(percentile 100 <"$WORK/$name.txt")" \
    "$expected" >>"$WORK/rows.md"
}

e2e_setup
write_corridor_map "$WORK/corridor.map" 1
LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)
measure 0 Easy
measure 1 Normal
measure 2 Hard
LOAD_AFTER=$(cut -d' ' -f1-3 /proc/loadavg)

echo "Key press to changed pixels in play, $PRESSES presses a difficulty; all figures in ms."
echo "Load average $LOAD_BEFORE before, $LOAD_AFTER after, on $(nproc) cores."
echo
echo "| Difficulty | step | step seen | median | 90th percentile | min | max | median expected |"
echo "|---|---|---|---|---|---|---|---|"
cat "$WORK/rows.md"
e2e_pass >/dev/null
