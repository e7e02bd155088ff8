// One pass of the level loop (Kiv's step, the monsters' step, the frightened
// time, the frame, the touches) on built-in maze 1 with 20 monsters, and the
// frame alone, each beside the floor: clearing the maze buffer and copying it
// to the screen once. The screen here is a memory bitmap, which hides the cost
// of a real screen: bench/measure_game.sh measures the game on X.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "play/level_setup.h"
#include "play/playfield.h"
#include "resources/resources.h"
#include "rules/level_pass.h"
#include "rules/play_state.h"
#include "rules/player_moves.h"
#include "shell/shell.h"

namespace {

constexpr int kRepetitions = 5;  // each result is printed as mean, median and spread of these
MapRecord maze;

void set_up() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
  set_color_depth(8);
  screen = create_bitmap(kScreenWidth, kScreenHeight);
  create_shared_bitmaps();
  clear_bitmap(screen);
  clear_bitmap(maze_buffer);
  if (chdir(RUN_DIR) != 0) std::abort();
  load_datafiles();
  settings.sound_on = 0;
  settings.music_on = 0;
}

void start_busy_maze() {
  set_up();
  decode_map_record(static_cast<const unsigned char*>(maps_data[0].dat),
                    static_cast<std::size_t>(maps_data[0].size), maze);
  maze.monster_count = kMaxMonsters;
  settings.difficulty = 1;
  apply_difficulty(settings.difficulty);
  play_state.lives = 1 << 30;  // touches cost lives but never end the run
  set_up_level_state(maze);
}

void BM_FloorClearAndCopy(benchmark::State& state) {
  set_up();
  for (auto _ : state) {
    clear_bitmap(maze_buffer);
    blit(maze_buffer, screen, 0, 0, 20, 20, 440, 440);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorClearAndCopy)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_RenderFrame(benchmark::State& state) {
  start_busy_maze();
  for (auto _ : state) {
    render_frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderFrame)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Both steps due every pass and a new frame, Kiv turning through the keys
// whenever a move ends: the level loop's own pass, drawing included.
void BM_LevelLoopPass(benchmark::State& state) {
  start_busy_maze();
  const PlayerKeys turns[] = {{false, false, false, true},
                              {false, true, false, false},
                              {false, false, true, false},
                              {true, false, false, false}};
  PassView view;
  view.draw_frame = render_frame;
  PassClock clock;
  clock.ticks = 100;
  clock.frames = 1;
  PassInput input;
  int turn = 0;
  for (auto _ : state) {
    if (play_state.player_move == kAtRest) turn = (turn + 1) % 4;
    input.keys = turns[turn];
    input.space = true;  // a lost life goes straight back to the start tiles
    if (level_pass(clock, input, view) != PassEnd::kGoOn) start_busy_maze();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LevelLoopPass)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
