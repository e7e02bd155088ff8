# Shared helpers of the end-to-end tests: the real game in a real X window.
#
# Each test script sources this file, calls e2e_setup, and drives the game:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_setup                       # scratch copy of RUN_DIR, cd into it, Xvfb started
#   start_game                      # ./gloomhaunt in the scratch dir, console captured
#   wait_title_screen               # window up and the title loop running
#   click_button $TITLE_EXIT        # EXIT
#   wait_exit                       # sets GAME_STATUS
#   expect_eq 0 "$GAME_STATUS" "exit status"
#   e2e_pass
#
# Helpers, in the order they appear below:
#   fail MSG, note MSG, expect_eq WANT GOT WHAT, e2e_pass
#   e2e_setup [--no-display], start_xvfb
#   start_game [command...], wait_exit [secs] (sets GAME_STATUS), stop_game
#   game_window, wait_window [secs], wait_title_screen [secs]
#   wait_until WHAT CHECK..., wait_for_file NAME [secs] [quiet], wait_for_line TEXT [secs]
#   move_pointer X Y, mouse_down [b], mouse_up [b], click X Y [b], drag X1 Y1 X2 Y2
#   press_key KEY, hold_key KEY SECS, key_down KEY, key_up KEY, type_text TEXT
#   pcx_size FILE ("w h"), pcx_pixel FILE X Y ("index r g b")
#   screen_capture FILE, pixel_rgb FILE X Y ("r g b"), same_region, differs,
#   until_capture FILE CHECK..., screen_png FILE
#   pad_start, pad_send COMMAND, pad_tap BUTTON
# and from the files it sources: the buttons' rectangles and click_button
# (buttons.sh); the screens told apart, wait_for_screen, open_game_menu
# (screens.sh).
#
# Environment (ctest sets it): RUN_DIR, the built run directory (gloomhaunt
# and its datafiles); SOURCE_DIR and BUILD_DIR for anything else. Set
# E2E_KEEP=1 to keep the scratch directory of a passing test.
#
# What the helpers guarantee:
# - WORK is a fresh scratch directory holding a copy of RUN_DIR; the game runs
#   there with HOME=WORK, so no user configuration reaches it.
# - Xvfb runs on a display no one else uses (chosen by Xvfb itself), 640x480
#   at 24 bits (E2E_SCREEN=WxH for another size); the game's window covers it
#   from 0,0, so pointer coordinates are game coordinates.
# - The game's standard output goes to $WORK/stdout.txt (console lines exactly
#   as printed), its standard error to $WORK/stderr.txt.
# - Every wait has a time limit (seconds; E2E_TIMEOUT, default 20); running
#   past it fails the test with a message instead of hanging.
# - On exit the game and Xvfb are stopped (and e2e_teardown run, if the test
#   defines one); a failing test keeps WORK and says where.
#
# Clicks and key presses hold the button or key down for a moment: the game
# polls the mouse and key state, and a press that comes and goes between two
# polls would be missed.

set -u

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_HOLD=${E2E_HOLD:-0.15}    # seconds a click or key press is held down
GAME_PID=""
GAME_STATUS=""
XVFB_PID=""
WORK=""
E2E_FAILED=0

# --- reporting ---------------------------------------------------------------

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$WORK" ] && [ -f "$WORK/stdout.txt" ]; then
    echo "--- game stdout ---" >&2
    cat "$WORK/stdout.txt" >&2
    echo "--- game stderr (last lines) ---" >&2
    tail -n 20 "$WORK/stderr.txt" >&2
  fi
  E2E_FAILED=1
  exit 1
}

note() { echo "# $*"; }

expect_eq() {  # expected actual what
  [ "$1" = "$2" ] || fail "$3: expected '$1', got '$2'"
}

e2e_pass() {
  echo "PASS: $(basename "$0")"
  exit 0
}

# --- set-up and clean-up -----------------------------------------------------

_e2e_cleanup() {
  local status=$?
  stop_game
  if declare -F e2e_teardown >/dev/null; then e2e_teardown; fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  if [ -n "$WORK" ]; then
    if [ "$status" != 0 ] || [ "$E2E_FAILED" = 1 ] || [ "${E2E_KEEP:-0}" = 1 ]; then
      echo "# scratch directory kept: $WORK" >&2
    else
      rm -rf "$WORK"
    fi
  fi
}

# Makes the scratch directory, cd's into it and starts Xvfb.
# With "--no-display" Xvfb is not started and DISPLAY is unset.
e2e_setup() {
  [ -n "${RUN_DIR:-}" ] || fail "RUN_DIR is not set (run through ctest)"
  [ -x "$RUN_DIR/gloomhaunt" ] || fail "no game in $RUN_DIR"
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/gloomhaunt-e2e.XXXXXX") || fail "mktemp"
  trap _e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  cp -a "$RUN_DIR"/. "$WORK"/ || fail "cannot copy $RUN_DIR"
  rm -f "$WORK"/kiv.hsc "$WORK"/*.pcx "$WORK"/stdout.txt "$WORK"/stderr.txt
  cd "$WORK" || fail "cd $WORK"
  if [ "${1:-}" = "--no-display" ]; then
    unset DISPLAY
  else
    start_xvfb
  fi
}

# Starts Xvfb on a free display; Xvfb picks the number and reports it.
start_xvfb() {
  local fd_file="$WORK/.xvfb-display"
  : >"$fd_file"
  # -r: no key auto-repeat, so a press held long on a busy machine is still
  # one press (a repeated Return would answer the next alert too).
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-640x480}x24" -nolisten tcp -noreset -r 3>"$fd_file" \
    >"$WORK/.xvfb.log" 2>&1 &
  XVFB_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while [ ! -s "$fd_file" ]; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/.xvfb.log")"
    [ $SECONDS -lt $deadline ] || fail "Xvfb gave no display number"
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$fd_file" | tr -d '[:space:]')"
  note "Xvfb on $DISPLAY"
}

# --- the game ----------------------------------------------------------------

# Starts the game in the background from the current directory (WORK unless
# the test moved); sets GAME_PID. Arguments, if any, are the command to start
# it with instead of ./gloomhaunt (an installed launcher, say).
start_game() {
  : >"$WORK/stdout.txt"
  : >"$WORK/stderr.txt"
  local command=(./gloomhaunt)
  [ $# -eq 0 ] || command=("$@")
  HOME="$WORK" "${command[@]}" >"$WORK/stdout.txt" 2>"$WORK/stderr.txt" &
  GAME_PID=$!
  GAME_STATUS=""
}

# Waits for the game to end; sets GAME_STATUS to its exit status.
wait_exit() {
  local limit=${1:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + limit))
  [ -n "$GAME_PID" ] || fail "wait_exit: the game was not started"
  while kill -0 "$GAME_PID" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      stop_game
      fail "the game did not end within ${limit}s"
    fi
    sleep 0.05
  done
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=""
}

# Ends a game still running (TERM, then KILL); no-op otherwise.
stop_game() {
  [ -n "$GAME_PID" ] || return 0
  if kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null
    local i
    for i in $(seq 1 40); do
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$GAME_PID" 2>/dev/null
  fi
  wait "$GAME_PID" 2>/dev/null
  GAME_STATUS=$?
  GAME_PID=""
}

# The game's visible window id (empty when there is none). The display is
# the test's own, so any mapped top-level window is the game's: the full-screen
# driver's window has no name or class, a windowed one is called "allegro".
game_window() {
  local root
  root=$(xwininfo -root 2>/dev/null | awk '/Window id:/ {print $4}')
  [ -n "$root" ] || return 0
  root=$((root))
  xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | grep -vx "$root" | head -n 1
}

# Waits until the game's window is mapped and checks it sits at 0,0.
wait_window() {
  local deadline=$((SECONDS + ${1:-$E2E_TIMEOUT}))
  local wid=""
  while [ -z "$wid" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
    [ $SECONDS -lt $deadline ] || fail "no game window within the time limit"
    sleep 0.05
    wid=$(game_window)
  done
  local pos
  pos=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}')
  [ "$pos" = "0,0" ] || fail "the game window sits at $pos, not 0,0"
  xdotool windowfocus "$wid" 2>/dev/null
  GAME_WINDOW=$wid
}

# Waits until the title loop runs: F10 is held until "editor.pcx" appears
# (only the title loop writes it), then the probe file is removed.
wait_title_screen() {
  wait_window
  rm -f editor.pcx
  xdotool keydown F10
  if ! wait_for_file editor.pcx "${1:-$E2E_TIMEOUT}" quiet; then
    xdotool keyup F10
    fail "the title screen did not answer F10"
  fi
  xdotool keyup F10
  sleep 0.3
  rm -f editor.pcx
}

# --- waiting for what the game leaves -----------------------------------------

# wait_until WHAT CHECK...: runs the check until it holds; past the time limit
# the test fails, saying WHAT never came.
wait_until() {
  local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.05
  done
}
not() { ! "$@"; }  # a check turned over, for wait_until

# wait_for_file NAME [seconds] [quiet]: true when NAME exists (non-empty, and
# no longer growing); fails the test on time-out unless "quiet" is given.
wait_for_file() {
  local name=$1 limit=${2:-$E2E_TIMEOUT} quiet=${3:-}
  local deadline=$((SECONDS + limit)) size=-1 now
  while :; do
    if [ -s "$name" ]; then
      now=$(stat -c %s "$name")
      [ "$now" = "$size" ] && return 0
      size=$now
    fi
    if [ $SECONDS -ge $deadline ]; then
      [ -n "$quiet" ] && return 1
      fail "no file $name within ${limit}s"
    fi
    sleep 0.1
  done
}

# wait_for_line TEXT [seconds]: waits until the console shows the exact line TEXT.
wait_for_line() {
  local text=$1 limit=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + limit))
  until grep -qxF -- "$text" "$WORK/stdout.txt"; do
    [ $SECONDS -lt $deadline ] || fail "no console line '$text' within ${limit}s"
    sleep 0.05
  done
}

# --- driving the pointer and the keyboard -------------------------------------

# xdotool's --sync waits for the pointer to move, so on a pointer already at
# the target it waits out its own retry (seconds); such a move is skipped.
move_pointer() {  # x y, in game coordinates
  local here
  here=$(xdotool getmouselocation --shell) || fail "xdotool getmouselocation"
  case $'\n'"$here"$'\n' in
    *$'\n'"X=$1"$'\n'"Y=$2"$'\n'*) return 0 ;;
  esac
  xdotool mousemove --sync "$1" "$2"
}

mouse_down() { xdotool mousedown "${1:-1}"; }
mouse_up() { xdotool mouseup "${1:-1}"; }

# click x y [button]: move there, hold the button a moment, release.
click() {
  move_pointer "$1" "$2"
  sleep 0.05
  xdotool mousedown "${3:-1}"
  sleep "$E2E_HOLD"
  xdotool mouseup "${3:-1}"
  sleep 0.05
}

# drag x1 y1 x2 y2: press at the first point, move to the second, release.
drag() {
  move_pointer "$1" "$2"
  xdotool mousedown 1
  sleep "$E2E_HOLD"
  move_pointer "$3" "$4"
  sleep "$E2E_HOLD"
  xdotool mouseup 1
  sleep 0.05
}

# Key names are X keysyms: Escape, F10, Return, Left, Right, Up, Down, y, space ...
press_key() {  # key: down, held a moment, up
  xdotool keydown "$1"
  sleep "$E2E_HOLD"
  xdotool keyup "$1"
  sleep 0.05
}

hold_key() {  # key seconds
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

key_down() { xdotool keydown "$1"; }
key_up() { xdotool keyup "$1"; }

# type_text TEXT: one key press per character, each held a moment.
type_text() {
  local text=$1 i ch
  for ((i = 0; i < ${#text}; i++)); do
    ch=${text:i:1}
    case "$ch" in
      " ") press_key space ;;
      *) xdotool type --delay 0 -- "$ch"; sleep 0.08 ;;
    esac
  done
}

# --- reading PCX screenshots --------------------------------------------------

# pcx_size FILE: prints "width height".
pcx_size() {
  od -An -v -tu1 -j4 -N8 "$1" | awk '{print ($5 + 256*$6) - ($1 + 256*$2) + 1, ($7 + 256*$8) - ($3 + 256*$4) + 1}'
}

# pcx_pixel FILE X Y: prints "index r g b" of one pixel of an 8-bit PCX
# (the game's screenshots: one plane, run-length coded, 256-colour palette at the end).
pcx_pixel() {
  od -An -v -tu1 "$1" | awk -v px="$2" -v py="$3" '
    { for (i = 1; i <= NF; i++) b[n++] = $i }
    END {
      w = (b[8] + 256*b[9]) - (b[4] + 256*b[5]) + 1
      bpl = b[66] + 256*b[67]
      if (b[3] != 8 || b[65] != 1) { print "not an 8-bit one-plane PCX" > "/dev/stderr"; exit 1 }
      want = py * bpl + px
      pos = 128; out = 0
      while (pos < n && out <= want) {
        c = b[pos++]
        if (c >= 192) { run = c - 192; v = b[pos++] } else { run = 1; v = c }
        if (out + run > want) { idx = v; found = 1; break }
        out += run
      }
      if (!found) { print "pixel outside the picture" > "/dev/stderr"; exit 1 }
      pal = n - 768
      print idx, b[pal + 3*idx], b[pal + 3*idx + 1], b[pal + 3*idx + 2]
    }'
}

# --- what the X screen shows ---------------------------------------------------

# screen_capture FILE: the whole X screen as raw RGB, 640x480, 3 bytes a pixel.
screen_capture() {
  import -window root -depth 8 rgb:"$1" 2>/dev/null || fail "cannot capture the screen"
}

# pixel_rgb FILE X Y: "r g b" of one pixel of a capture.
pixel_rgb() {
  od -An -tu1 -v -j $((($3 * 640 + $2) * 3)) -N3 "$1" | tr -s ' ' | sed 's/^ //'
}

# same_region FILE1 FILE2 W H X Y: true when two captures agree there.
same_region() {
  local a b
  a=$(convert -size 640x480 -depth 8 rgb:"$1" -crop "$3x$4+$5+$6" +repage rgb:- | md5sum)
  b=$(convert -size 640x480 -depth 8 rgb:"$2" -crop "$3x$4+$5+$6" +repage rgb:- | md5sum)
  [ "$a" = "$b" ]
}
differs() { ! same_region "$@"; }

# until_capture FILE CHECK...: captures the screen into FILE until the check holds.
until_capture() {
  local file=$1
  shift
  wait_until "never: $*" _captured "$file" "$@"
}
_captured() {
  screen_capture "$1"
  shift
  "$@"
}

# screen_png FILE: what the X screen shows, as PNG, for looking at a failure.
screen_png() {
  screen_capture "$1.rgb"
  convert -size 640x480 -depth 8 rgb:"$1.rgb" "$1" 2>/dev/null
}

# --- a game controller ---------------------------------------------------------

# pad_start: before start_game. The game plugs in a virtual pad that reads its
# commands from a FIFO named by GLOOMHAUNT_TEST_PAD (src/platform/test_pad.cpp).
# The test keeps the FIFO open for writing, so the game never meets its end.
PAD_FD=""
pad_start() {
  mkfifo "$WORK/pad.fifo" || fail "cannot make the pad's FIFO"
  exec {PAD_FD}<>"$WORK/pad.fifo" || fail "cannot open the pad's FIFO"
  export GLOOMHAUNT_TEST_PAD="$WORK/pad.fifo"
}

# pad_send COMMAND: one line to the pad: press BUTTON, release BUTTON (a b back
# start up down left right), axis leftx|lefty VALUE (-32768 to 32767), unplug, plug.
pad_send() {
  [ -n "$PAD_FD" ] || fail "pad_send before pad_start"
  echo "$*" >&"$PAD_FD" || fail "cannot write to the pad"
}

# pad_tap BUTTON: pressed, held a moment and let go for as long (the game reads
# the pad every few milliseconds, but its screens poll what it stands for once
# a pass, and a press or a release between two passes would be missed).
pad_tap() {
  pad_send press "$1"
  sleep "$E2E_HOLD"
  pad_send release "$1"
  sleep "$E2E_HOLD"
}

source "$(dirname "${BASH_SOURCE[0]}")/buttons.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screens.sh"
