// The level loop on a virtual clock: the game's own passes, fed from a clock
// that jumps straight to the next step or frame and from keys the caller
// gives, with the one random source seeded. The same seed and keys give the
// same play every time.
#pragma once

#include <cstdint>

#include "maze/map_record.h"
#include "rules/level_pass.h"

// Virtual time counts 5 ms ticks; frame k comes at the first tick at or
// after k / 60 s.
void reset_virtual_clock();
int virtual_ticks();
int virtual_frames();
void virtual_sleep_until(int tick, int frame);
// A feed on the virtual clock with keys from `read_input`.
PassFeed virtual_feed(PassInput (*read_input)());

// The keys of a simulated player at a pass, given the virtual tick.
using SimulatedPlayer = PassInput (*)(int tick);

// How one game on one maze went.
struct SimulatedRun {
  bool cleared = false;
  bool timed_out = false;  // stopped at the time limit, not cleared
  int ticks = 0;           // virtual time when it ended
  int lives_lost = 0;
  int monsters_eaten = 0;
  int score = 0;
};

// Plays `map` as a one-maze game from a fresh set of lives on `difficulty`,
// with random draws from `seed`, until the maze is cleared, the last life
// is lost or `tick_limit` ticks have gone. Sound stays silent: the events of
// play are only counted. The random source is as before when it returns.
SimulatedRun simulate_game(const MapRecord& map, int difficulty, std::uint64_t seed,
                           SimulatedPlayer player, int tick_limit);
