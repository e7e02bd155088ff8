// One pass of the level loop's work (Kiv's step, the monsters' step, the
// frightened time, the frame, the touches) on built-in maze 1 with 20 monsters,
// and the frame alone, each beside the floor: clearing the maze buffer and
// copying it to the screen once.
//
// With an X display (run it under xvfb-run) it also plays a maze through the
// real level loop and measures how long a frightened time lasts on each difficulty.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/level_loop.h"
#include "game/level_setup.h"
#include "game/monster_moves.h"
#include "game/play_state.h"
#include "game/player_moves.h"
#include "game/playfield.h"
#include "game/touches.h"
#include "resources/resources.h"
#include "shell/shell.h"

namespace {

bool have_display = false;
MapRecord maze;

void set_up() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  have_display = install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0;
  if (!have_display && install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
  set_color_depth(8);
  screen = create_bitmap(kScreenWidth, kScreenHeight);
  maze_buffer = create_bitmap(441, 441);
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
  start_level_state(maze);
  build_grids();
  put_actors_on_start_tiles();
}

void BM_FloorClearAndCopy(benchmark::State& state) {
  set_up();
  for (auto _ : state) {
    clear_bitmap(maze_buffer);
    blit(maze_buffer, screen, 0, 0, 20, 20, 440, 440);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorClearAndCopy);

void BM_RenderFrame(benchmark::State& state) {
  start_busy_maze();
  for (auto _ : state) {
    render_frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderFrame);

// Both steps every pass (as when both counters are due), Kiv turning through
// the keys whenever a move ends, then everything else a pass does.
void BM_LevelLoopPass(benchmark::State& state) {
  start_busy_maze();
  const PlayerKeys turns[] = {{false, false, false, true},
                              {false, true, false, false},
                              {false, false, true, false},
                              {true, false, false, false}};
  int turn = 0;
  for (auto _ : state) {
    if (play_state.player_move == kAtRest) turn = (turn + 1) % 4;
    step_player(turns[turn]);
    step_monsters();
    advance_frightened_time();
    render_frame();
    for (int i = 0; i < play_state.monster_count; ++i) {
      if (resolve_touch(i) == Touch::kLifeLost) put_actors_on_start_tiles();
    }
    if (play_state.dots_left <= 0) start_busy_maze();
    award_bonus_life();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LevelLoopPass);

// --- frightened time through the real level loop (needs the library's timer) ---

using Clock = std::chrono::steady_clock;
Clock::time_point frightened_from, frightened_until;
bool frightened_seen = false;

// Runs between passes: notes when the frightened time starts and ends, then
// ends the maze and answers the game-over wait.
void watch_frightened_time() {
  if (!frightened_seen && play_state.frightened_timer != 0) {
    frightened_seen = true;
    frightened_from = Clock::now();
  } else if (frightened_seen && play_state.frightened_timer == 0 && play_state.game_over == 0) {
    frightened_until = Clock::now();
    play_state.game_over = -1;
    key[KEY_SPACE] = 1;
  }
  rest(1);
}

// A maze with a power item on Kiv's start tile and no monsters; Kiv walks right.
double frightened_seconds(int difficulty) {
  MapRecord map{};
  for (auto& column : map.tiles) {
    for (auto& tile : column) tile = kBlankFloor;
  }
  map.tiles[1][1] = kFirstPowerItem;
  map.start_x = map.start_y = 1;
  map.home_x = map.home_y = 10;
  map.monster_count = static_cast<int16_t>(-difficulty);
  map.dot_count = 1;
  map.item_values[4] = 200;
  settings.difficulty = difficulty;
  apply_difficulty(difficulty);
  play_state.frightened_timer = 0;
  play_state.player_move = kAtRest;
  frightened_seen = false;
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
  key[KEY_RIGHT] = 1;
  pass_hook = watch_frightened_time;
  play_level(map);
  pass_hook = nullptr;
  key[KEY_SPACE] = 0;
  key[KEY_RIGHT] = 0;
  return std::chrono::duration<double>(frightened_until - frightened_from).count();
}

void BM_FrightenedTimeSeconds(benchmark::State& state) {
  set_up();
  if (!have_display) {
    state.SkipWithError("needs an X display for the timer (run under xvfb-run)");
    return;
  }
  for (auto _ : state) state.SetIterationTime(frightened_seconds(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FrightenedTimeSeconds)
    ->DenseRange(0, 2)
    ->ArgName("difficulty")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
