// Play-tests: a maze played many times by the reference player on the
// virtual clock, summed up in a few figures.
#pragma once

#include <cstdint>

#include "maze/map_record.h"

// A run that has not cleared the maze after this much game time stops, not cleared.
constexpr int kPlaytestSecondsLimit = 600;

struct PlaytestFigures {
  int runs = 0;
  int cleared = 0;
  int timed_out = 0;
  double median_seconds = 0;        // game time to clear, over the runs that cleared
  double lives_lost_per_clear = 0;  // over the runs that cleared
  double eaten_per_run = 0;         // monsters eaten
  double median_score = 0;          // over all runs
};

// The random seed of run `run` of a play-test seeded by `seed`.
std::uint64_t playtest_run_seed(std::uint64_t seed, int run);

// Who plays: the reference player, or the one that looks ahead (search_player.h).
enum class PlaytestPlayer { kReference, kSearch };

// `runs` games of `map` on `difficulty`, each from a fresh set of lives, run
// r drawing from a generator seeded by `seed` and r.
PlaytestFigures playtest_maze(const MapRecord& map, int difficulty, int runs, std::uint64_t seed,
                              PlaytestPlayer player = PlaytestPlayer::kReference);
