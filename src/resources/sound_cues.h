// Sample cues and the random background tune.
#pragma once

#include "rules/cues.h"

// The sample player that startup installs as cue_player.
void play_cue_sample(int n);

// When music is on, starts one of the eight tunes at random, looping.
void play_random_tune();
