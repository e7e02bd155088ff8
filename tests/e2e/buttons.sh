# Where the buttons of each screen sit, as "x1 y1 x2 y2" (the game's own
# rectangles, inclusive); click_button clicks a button's middle.
# Sourced by lib.sh.

# The title screen.
TITLE_GAME="10 230 150 255"
TITLE_MAP_EDITOR="10 260 150 285"
TITLE_EXIT="10 290 150 315"

# The game menu: one column, a button every 40 pixels.
MENU_START_GAME="200 140 440 170"
MENU_CUSTOM_GAME="200 180 440 210"
MENU_OPTIONS="200 220 440 250"
MENU_HIGH_SCORES="200 260 440 290"
MENU_CREDITS="200 300 440 330"
MENU_PREVIOUS_MENU="200 340 440 370"

# Options.
OPTIONS_SOUND_SWITCH="80 100 290 130"
OPTIONS_MUSIC_SWITCH="350 100 560 130"
OPTIONS_EASIER="215 300 245 330"
OPTIONS_HARDER="395 300 425 330"
OPTIONS_EXIT="215 400 425 430"

# The high-score screen.
SCORES_EXIT="100 420 300 450"
SCORES_RESET="340 420 540 450"

# The editor's panel.
EDITOR_NEW="480 10 600 35"
EDITOR_SAVE="480 40 600 65"
EDITOR_OPEN="480 70 600 95"
EDITOR_EXIT="480 100 600 125"
EDITOR_PREVIOUS_SET="1 466 20 476"

# click_button X1 Y1 X2 Y2: a click in the middle of the button.
click_button() {
  click $((($1 + $3) / 2)) $((($2 + $4) / 2))
}
