// The one random source of the game: monster decisions and the tune choice draw here.
#pragma once

#include <cstdint>

// rand() % n: the one random source for every decision of the game.
int random_below(int n);

// Tests replace the generator with a script of draws (nullptr restores rand()).
extern int (*random_source)();
// Headless runs draw from a generator of their own, seeded, the same on every machine.
void seed_random_source(std::uint64_t seed);
