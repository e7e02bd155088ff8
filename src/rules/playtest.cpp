// Play-tests of a maze by the reference player.
#include "rules/playtest.h"

#include <algorithm>
#include <vector>

#include "rules/clock_rates.h"
#include "rules/play_simulation.h"
#include "rules/reference_player.h"
#include "rules/search_player.h"

// Spreads neighbouring seeds over the generator's whole state.
std::uint64_t playtest_run_seed(std::uint64_t seed, int run) {
  // Unsigned arithmetic wraps, and every mixing step is reversible, so different runs of one seed
  // get different results.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(run + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 10, 20, 40, 50 gives 30.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

// Plays the runs one after another, each with its own seed derived from `seed`, so the same
// arguments repeat the same games. Score and eaten monsters are taken over all runs, time and lost
// lives over cleared runs only.
PlaytestFigures playtest_maze(const MapRecord& map, int difficulty, int runs, std::uint64_t seed,
                              PlaytestPlayer player) {
  PlaytestFigures f;
  std::vector<double> clear_seconds, scores;
  int lives_lost_clearing = 0, eaten = 0;
  for (int r = 0; r < runs; ++r) {
    // The players are plain functions, so anything they remember has to be reset before each run,
    // or one game would influence the next.
    reset_reference_player();
    // The search player's dice differ from the game's, run by run.
    reset_search_player(playtest_run_seed(~seed, r));
    const SimulatedRun run =
        simulate_game(map, difficulty, playtest_run_seed(seed, r),
                      player == PlaytestPlayer::kSearch ? search_player_input : reference_player_input,
                      kPlaytestSecondsLimit * kTicksPerSecond);
    ++f.runs;
    scores.push_back(run.score);
    eaten += run.monsters_eaten;
    if (run.timed_out) ++f.timed_out;
    if (!run.cleared) continue;
    ++f.cleared;
    // Ticks become seconds at 200 a second, so 5000 ticks count as 25 s; the cast keeps the
    // fraction.
    clear_seconds.push_back(static_cast<double>(run.ticks) / kTicksPerSecond);
    lives_lost_clearing += run.lives_lost;
  }
  f.median_seconds = median(clear_seconds);
  f.median_score = median(scores);
  // With no cleared run this stays 0 instead of dividing by zero.
  f.lives_lost_per_clear = f.cleared ? static_cast<double>(lives_lost_clearing) / f.cleared : 0;
  f.eaten_per_run = f.runs ? static_cast<double>(eaten) / f.runs : 0;
  return f;
}
