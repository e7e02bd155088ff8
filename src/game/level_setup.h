// Setting up a maze for play on the screen: the level state, the tick timer, the panel and a tune.
#pragma once

#include "game/level_state.h"
#include "maze/map_record.h"

// The whole set-up of a maze: the state, the tick timer, place_actors, the grids.
void set_up_level(const MapRecord& map);
// Start tiles, the status panel and a new tune: every maze and every lost life.
void place_actors();
// A cleared screen with the two pictures of the status panel.
void draw_game_backdrop();
