// Starting a game: the built-in maze sequence or one custom maze file.
#pragma once

#include "maze/map_record.h"

void start_game();
void start_custom_game();

// A custom map file is played only when it held a whole record and its home
// and start tiles lie inside the maze.
bool custom_map_playable(long bytes_read, const MapRecord& map);
