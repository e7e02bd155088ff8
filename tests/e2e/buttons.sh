# Where the buttons of each screen sit, as "x1 y1 x2 y2" (the game's own
# rectangles, inclusive), read from the file the build writes from the
# screens' tables (BUTTON_LAYOUT, set by ctest): TITLE_GAME, MENU_OPTIONS,
# OPTIONS_HARDER, SCORES_RESET, EDITOR_EXIT, ... See
# tests/layout/dump_button_layout.cpp for every name. click_button clicks a
# button's middle. Sourced by lib.sh.

BUTTON_LAYOUT=${BUTTON_LAYOUT:-${BUILD_DIR:-}/tests/button_layout.sh}
if [ ! -r "$BUTTON_LAYOUT" ]; then
  echo "FAIL: no button layout at $BUTTON_LAYOUT (build the tests first)" >&2
  exit 1
fi
# shellcheck source=/dev/null
source "$BUTTON_LAYOUT"

# click_button X1 Y1 X2 Y2: a click in the middle of the button.
click_button() {
  click $((($1 + $3) / 2)) $((($2 + $4) / 2))
}

