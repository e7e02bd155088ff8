// The cost of one composition of the editor's maze view (every painted cell
// pays it), beside the floor: clearing the maze buffer and copying it once.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/startup.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "resources/resources.h"
#include "shell/shell.h"

namespace {

constexpr int kRepetitions = 5;  // each result is printed as mean, median and spread of these

DATAFILE stand_in_sets[kTileSetCount][kTileSetObjectCount + 1];

// The built tile sets when the run directory has them, plain colours otherwise.
void load_tile_sets() {
  for (int s = 0; s < kTileSetCount; ++s) {
    std::string path = std::string(RUN_DIR) + "/set" + std::to_string(s) + ".dat";
    tile_sets[s] = load_datafile(path.c_str());
    if (tile_sets[s]) continue;
    for (int i = 0; i < kTileSetObjectCount; ++i) {
      BITMAP* bmp = create_bitmap(kTileSize, kTileSize);
      clear_to_color(bmp, 20 + s * 17 + i);
      stand_in_sets[s][i] = {bmp, DAT_BITMAP, 0, nullptr};
    }
    stand_in_sets[s][kTileSetObjectCount] = {nullptr, DAT_END, 0, nullptr};
    tile_sets[s] = stand_in_sets[s];
  }
}

void set_up() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(8);
  screen = create_bitmap(kScreenWidth, kScreenHeight);
  create_shared_bitmaps();
  load_tile_sets();
}

// A busy maze: a wall border, wall runs on every other row, dots elsewhere.
void lay_out_maze() {
  reset_map(editor_map);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const bool border = x == 0 || y == 0 || x == kMazeTiles - 1 || y == kMazeTiles - 1;
      const bool run = y % 2 == 0 && x % 5 != 2;
      editor_map.tiles[x][y] = static_cast<int16_t>(border ? 101 : run ? 301 + (x % 3) : 701);
    }
  }
}

void BM_ComposeMazePretty(benchmark::State& state) {
  set_up();
  lay_out_maze();
  editor.pretty_on = -1;
  editor.grid_on = -1;
  for (auto _ : state) {
    compose_maze();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeMazePretty)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_ComposeMazeNoGrid(benchmark::State& state) {
  set_up();
  lay_out_maze();
  editor.pretty_on = -1;
  editor.grid_on = 0;
  for (auto _ : state) {
    compose_maze();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeMazeNoGrid)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_ClearAndCopyMazeBuffer(benchmark::State& state) {
  set_up();
  for (auto _ : state) {
    clear_to_color(maze_buffer, 0);
    blit(maze_buffer, screen, 0, 0, 0, 0, 441, 441);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearAndCopyMazeBuffer)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
