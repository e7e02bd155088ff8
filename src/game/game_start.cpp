// Game start (placeholder until the game lands).
#include "game/game_start.h"

void start_game() {}
void start_custom_game() {}
