// A plain, fixed way of playing that reads the play state, never the screen:
// the same every time, so that figures from different mazes compare.
#pragma once

#include "rules/level_pass.h"

// Forgets the previous game (call before each one).
void reset_reference_player();

// The keys for the pass at virtual tick `tick`: SPACE after a lost life, and
// each time Kiv can turn a direction toward the nearest frightened monster
// that stays frightened long enough to be caught, else the nearest dot or
// power item, along open tiles and over the edges as he wraps, through tiles
// he reaches before any normal monster can; with no such way, the neighbour
// where the monsters are furthest behind him.
PassInput reference_player_input(int tick);
