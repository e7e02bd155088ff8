// A maze's state for play without the library: the difficulty row, the grids
// and the start tiles. The game's set-up and headless runs both start here.
#pragma once

#include "maze/map_record.h"
#include "rules/difficulty.h"

// Copies the row of `difficulty` into the play state, with its lives, and
// clears the bonus score. False, changing nothing, when there is no such row.
bool apply_difficulty(int difficulty);

// The home and start tiles lie inside the maze, where the set-up puts the actors.
bool start_tiles_inside(const MapRecord& map);

// The level's state without the library: the map in play, tick counters, dots,
// end flags and the monster count with the difficulty bonus (at most 20).
void start_level_state(const MapRecord& map);
// items and wall_marks from the tiles of the map in play.
void build_grids();
// Monsters on the home tile moving right, Kiv on the start tile facing right.
void put_actors_on_start_tiles();

// All three of the above, in the order a headless run needs them.
void set_up_level_state(const MapRecord& map);
