// Sample cues, the random background tune and the one random source of the game.
#pragma once

#include <cstdint>

// Sample numbers of "sounds.dat" that mark events.
enum Cue {
  kCueClick = 0,
  kCuePowerItem = 1,
  kCueMonsterEaten = 2,
  kCueDot = 3,
  kCueMazeCleared = 4,
  kCueExtraLife = 5,
  kCueGameOver = 6,
  kCueHighScore = 7,
  kCueLifeLost = 8,
  kCueKeyClick = 17,
};

// Plays sample n at the sound volume, pan 125, its own pitch, once, through
// cue_player. Callers test `sound_on` themselves.
void play_cue(int n);
// Tests count the cues here; play_cue calls it first when it is set.
extern void (*cue_hook)(int n);
// Where play_cue sends a cue: the sample player once sound is installed, so
// the rules that raise cues do not need the library.
extern void (*cue_player)(int n);
void play_cue_sample(int n);

// When music is on, starts one of the eight tunes at random, looping.
void play_random_tune();

// rand() % n: the one random source for every decision of the game.
int random_below(int n);

// Tests replace the generator with a script of draws (nullptr restores rand()).
extern int (*random_source)();
// Headless runs draw from a generator of their own, seeded, the same on every machine.
void seed_random_source(std::uint64_t seed);
