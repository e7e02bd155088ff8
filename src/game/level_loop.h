// One maze in play: the level loop and its timers.
#pragma once

#include "maze/map_record.h"

// Plays one maze from its set-up to its end; game_over tells how it ended.
void play_level(const MapRecord& map);
// The 5 ms tick: counts for Kiv's and the monsters' steps.
void timer_tick();
