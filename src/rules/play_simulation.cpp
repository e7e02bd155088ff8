// The level loop on a virtual clock, for play-tests and tests.
#include "rules/play_simulation.h"

#include <algorithm>

#include "rules/clock_rates.h"
#include "rules/level_state.h"
#include "rules/play_state.h"
#include "rules/random_source.h"

namespace {

int now_tick = 0;

// One simulated game at a time: what its passes read and count.
struct GameInProgress {
  SimulatedPlayer player = nullptr;
  int tick_limit = 0;
  bool timed_out = false;
  int lives_lost = 0;
  int monsters_eaten = 0;
};
GameInProgress game;

// The events of play tell what happened.
void count_event(PlayEvent event) {
  if (event == PlayEvent::kMonsterEaten) ++game.monsters_eaten;
  if (event == PlayEvent::kLifeLost || event == PlayEvent::kGameOver) ++game.lives_lost;
}

// Past the time limit the player quits, and the quit question is answered yes.
PassInput simulated_input() {
  if (virtual_ticks() >= game.tick_limit) {
    game.timed_out = true;
    PassInput quit;
    quit.quit = true;
    return quit;
  }
  return game.player(virtual_ticks());
}

bool quit_answered_yes() { return true; }

}  // namespace

void reset_virtual_clock() { now_tick = 0; }
int virtual_ticks() { return now_tick; }
int virtual_frames() { return frames_at_tick(now_tick); }

void virtual_sleep_until(int tick, int frame) {
  now_tick = std::max(now_tick, std::min(tick, tick_of_frame(frame)));
}

PassFeed virtual_feed(PassInput (*read_input)()) {
  PassFeed feed;
  feed.sleep_until = virtual_sleep_until;
  feed.ticks = virtual_ticks;
  feed.frames = virtual_frames;
  feed.read_input = read_input;
  return feed;
}

SimulatedRun simulate_game(const MapRecord& map, int difficulty, std::uint64_t seed,
                           SimulatedPlayer player, int tick_limit) {
  int (*const saved_source)() = random_source;

  game = GameInProgress{};
  game.player = player;
  game.tick_limit = tick_limit;
  seed_random_source(seed);

  clear_play_state();
  apply_difficulty(difficulty);
  set_up_level_state(map);
  reset_virtual_clock();
  PassView view;
  view.ask_quit = quit_answered_yes;
  view.event = count_event;
  const PassEnd end = run_level_passes(virtual_feed(simulated_input), view);

  SimulatedRun run;
  run.cleared = end == PassEnd::kMazeCleared;
  run.timed_out = game.timed_out;
  run.ticks = virtual_ticks();
  run.lives_lost = game.lives_lost;
  run.monsters_eaten = game.monsters_eaten;
  run.score = play_state.score;

  random_source = saved_source;
  return run;
}
