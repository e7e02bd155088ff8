// A player that looks ahead: at each turn it plays every way out of Kiv's
// tile forward on a copy of the play state a few times, the monsters drawing
// from a generator of its own (never the game's: it cannot know what the dice
// will say), and takes the way that did best, the reference player's way
// given a head start. A fixed budget a decision.
#pragma once

#include <cstdint>

#include "rules/level_pass.h"

// Forgets the previous game; `seed` seeds the player's own dice.
void reset_search_player(std::uint64_t seed);

// The keys for the pass at virtual tick `tick`, as reference_player_input.
PassInput search_player_input(int tick);
