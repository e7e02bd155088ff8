// The game menu: Start Game, Custom Game, Options, View High Scores, Credits, Previous Menu.
#pragma once

#include "widgets/button.h"

// The buttons in their column, top to bottom.
enum MenuButton {
  kStartGame,
  kCustomGame,
  kOptions,
  kViewHighScores,
  kCredits,
  kPreviousMenu,
  kMenuButtonCount,
};
extern const ButtonLayout kMenuButtons[kMenuButtonCount];

// Runs the menu until Previous Menu or ESC; returns with the music stopped.
void run_game_menu();
// Paints the whole menu page with its buttons; leaves palette and music alone.
void draw_menu_screen();
