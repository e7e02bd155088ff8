// Setting up a maze for play on the screen: the level state, the tick timer, the panel and a tune.
#pragma once

#include "maze/map_record.h"
#include "rules/level_state.h"

// The whole set-up of a maze: the state and grids, the tick timer, show_placed_actors.
void set_up_level(const MapRecord& map);
// The actors on their start tiles shown: the playfield sent whole with the next
// frame, the status panel and a new tune. Every maze and every lost life.
void show_placed_actors();
