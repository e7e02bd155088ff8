// One maze in play: the level loop as the game runs it.
#pragma once

#include "rules/level_pass.h"
#include "maze/map_record.h"

// Plays one maze from its set-up to its end; game_over tells how it ended.
void play_level(const MapRecord& map);

// The whole playfield as play left it, the game-over picture over it.
void show_game_over();

// The screen's side of a pass in the game: questions, messages, pause, screenshots.
PassView game_pass_view();
