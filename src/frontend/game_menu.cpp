// The game menu (placeholder until the menu lands).
#include "frontend/game_menu.h"

void run_game_menu() {}
