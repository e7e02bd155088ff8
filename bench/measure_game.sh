#!/bin/bash
# The game's timing on a real X screen (a private Xvfb), in one table:
#
#   bench/measure_game.sh [BUILD_DIR] [REPETITIONS]     (defaults: build, 3)
#
# measure_play (built beside the benchmarks) runs the real start-up, title
# fade, credits and level loop with the steps, frames and screen copies timed;
# then the game itself is walked through its screens with xdotool while the
# main thread's and the whole process's wake-ups (context switches) and CPU
# are read from /proc. Every figure is the median over the repetitions.
set -u
SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$SRC/build}" && pwd)
REPS=${2:-3}
WINDOW=${WINDOW:-3}  # seconds each screen is sampled for
export RUN_DIR=$BUILD/run BUILD_DIR=$BUILD
[ -x "$BUILD/bench/measure_play" ] || { echo "build measure_play first (cmake --build $BUILD --target measure_play)" >&2; exit 2; }
source "$SRC/tests/e2e/lib.sh"
source "$SRC/tests/e2e/game_maps.sh"
E2E_TIMEOUT=60

median() { sort -g | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

# "context switches, CPU ns" of one thread, or of the whole game for its pid's stat
thread_counts() {
  local t=/proc/$GAME_PID/task/$GAME_PID
  echo "$(awk '/ctxt_switches/ {s += $2} END {print s}' "$t/status") $(awk '{print $1}' "$t/schedstat")"
}
game_switches() {
  cat /proc/$GAME_PID/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s}'
}
game_cpu_ns() {
  local sum=0 t
  for t in /proc/$GAME_PID/task/*; do sum=$((sum + $(awk '{print $1}' "$t/schedstat" 2>/dev/null || echo 0))); done
  echo $sum
}

# sample NAME: REPS windows of WINDOW seconds on the screen shown now.
sample() {
  local name=$1 r a b g0 g1 s0 s1 t0 t1 wake=() all=() main=() game=()
  for r in $(seq "$REPS"); do
    a=($(thread_counts)); g0=$(game_cpu_ns); s0=$(game_switches); t0=$(date +%s%N)
    sleep "$WINDOW"
    b=($(thread_counts)); g1=$(game_cpu_ns); s1=$(game_switches); t1=$(date +%s%N)
    wake+=("$(awk -v d=$((b[0] - a[0])) -v t=$((t1 - t0)) 'BEGIN {printf "%.0f", d * 1e9 / t}')")
    all+=("$(awk -v d=$((s1 - s0)) -v t=$((t1 - t0)) 'BEGIN {printf "%.0f", d * 1e9 / t}')")
    main+=("$(awk -v d=$((b[1] - a[1])) -v t=$((t1 - t0)) 'BEGIN {printf "%.2f", 100 * d / t}')")
    game+=("$(awk -v d=$((g1 - g0)) -v t=$((t1 - t0)) 'BEGIN {printf "%.2f", 100 * d / t}')")
  done
  printf '| %s | %s | %s | %s %% | %s %% |\n' "$name" \
    "$(printf '%s\n' "${wake[@]}" | median)" "$(printf '%s\n' "${all[@]}" | median)" \
    "$(printf '%s\n' "${main[@]}" | median)" \
    "$(printf '%s\n' "${game[@]}" | median)" >>"$WORK/screens.md"
}

e2e_setup
echo "Measuring $BUILD on $DISPLAY, $REPS repetitions"
"$BUILD/bench/measure_play" "$WORK" "$REPS" >"$WORK/play.md" 2>"$WORK/play.err" ||
  fail "measure_play failed: $(tail -n 3 "$WORK/play.err")"

write_corridor_map "$WORK/corridor.map" 1
start_game
wait_title_screen
sleep 1
sample "Title screen"
open_game_menu
sample "Game menu"
click_button $MENU_OPTIONS
wait_for_screen is_options
sample "Options"
click_button $OPTIONS_EXIT
wait_for_screen is_menu
click_button $MENU_HIGH_SCORES
wait_for_screen is_high_scores
sample "High scores"
click_button $SCORES_EXIT
wait_for_screen is_menu
click_button $MENU_CREDITS
sleep 2
sample "Credits"
press_key space
wait_for_screen is_menu
start_custom_map corridor.map
sample "In play (Kiv at rest, two monsters roaming)"
press_key Escape
sleep 0.3
press_key y
sleep 0.5
press_key space
wait_for_screen is_menu
click_button $MENU_PREVIOUS_MENU
wait_title_screen
click_button $TITLE_MAP_EDITOR
sleep 3
sample "Editor"
stop_game

echo
echo "| Figure | measured | designed |"
echo "|---|---|---|"
cat "$WORK/play.md"
echo
echo "| Screen | main-thread wake-ups/s | whole-process wake-ups/s | CPU, main thread | CPU, whole game |"
echo "|---|---|---|---|---|"
cat "$WORK/screens.md"
e2e_pass >/dev/null
