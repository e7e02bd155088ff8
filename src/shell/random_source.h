// The one random source of the game: monster decisions and the tune choice draw here.
#pragma once

// rand() % n: the one random source for every decision of the game.
int random_below(int n);

// Tests replace the generator with a script of draws (nullptr restores rand()).
extern int (*random_source)();
