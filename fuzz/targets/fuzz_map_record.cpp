// A map record from any bytes: the first 996 are the record, the rest steer
// the difficulty, the clock and keys of each pass, the monsters' random
// draws and the editor.
#include <allegro.h>

#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "fuzz_targets.h"
#include "maze/maze_check.h"
#include "resources/resources.h"
#include "play/level_setup.h"
#include "play/playfield.h"
#include "rules/level_pass.h"
#include "rules/play_state.h"
#include "rules/random_source.h"
#include "shell/shell.h"

namespace {

constexpr int kPasses = 400;     // passes of the level loop's work for one input
constexpr int kFrameEvery = 20;  // a frame costs far more than the rules: draw some

// The bytes after the record, read round and round; zeros when there are none.
struct Steering {
  const uint8_t* p;
  std::size_t n;
  std::size_t at = 0;
  int next() { return n ? p[at++ % n] : 0; }
};

Steering* steering = nullptr;
int steered_draw() { return steering->next() << 8 | steering->next(); }

int frames_drawn = 0;
void draw_some_frames() {
  if (frames_drawn++ % kFrameEvery == 0) render_frame();
}
bool quit_answer = false;
bool answer_quit() { return quit_answer; }

// The level loop's pass, fed a clock and keys from the steering bytes.
void play(const MapRecord& map, Steering& s) {
  clear_play_state();
  settings.difficulty = s.next() % 3;
  apply_difficulty(settings.difficulty);
  set_up_level_state(map);
  invalidate_playfield();
  PassView view;
  view.draw_frame = draw_some_frames;
  view.ask_quit = answer_quit;
  for (int pass = 0; pass < kPasses; ++pass) {
    int k = s.next();
    int t = s.next();
    PassClock clock;
    clock.ticks = t % 16;
    clock.frames = (t >> 4) % 3;
    PassInput input;
    input.keys = {(k & 1) != 0, (k & 2) != 0, (k & 4) != 0, (k & 8) != 0};
    input.space = (k & 16) != 0;
    input.pause = (k & 32) != 0 && (t & 1);
    input.quit = (k & 64) != 0 && (t & 2);
    quit_answer = (k & 128) != 0;
    if (level_pass(clock, input, view) != PassEnd::kGoOn) break;
  }
  render_frame();
}

void edit(const MapRecord& map, Steering& s) {
  editor_map = map;
  editor.pretty_on = s.next() & 1 ? -1 : 0;
  editor.grid_on = s.next() & 1 ? -1 : 0;
  editor.current_set = s.next() % kTileSetCount;
  compose_maze();
  draw_palette();
  // What the editor's loop and dialogs can pass: a cell of the maze, a pick
  // in the palette strip, two of the Replace dialog's choices.
  constexpr int kPaletteStripWidth = 17 * 22;
  int column = s.next() % kMazeTiles;
  int row = s.next() % kMazeTiles;
  paint_cell(editor_map, column, row,
             palette_pick_code(editor.current_set, s.next() % kPaletteStripWidth), s.next() & 1);
  replace_tiles(editor_map, s.next() % kReplaceChoices, s.next() % kReplaceChoices);
  compose_maze();
}

}  // namespace

int fuzz_map_record(const uint8_t* data, std::size_t size) {
  start_fuzz_headless();
  MapRecord map{};
  std::size_t used = decode_map_record(data, size < kMapRecordBytes ? size : kMapRecordBytes, map);
  Steering s{data + used, size - used};

  check_maze(map);
  MapRecord shaped = map;
  recount_map(shaped);
  apply_wall_shapes(shaped);
  check_maze(shaped);

  check_text_round_trip(map);

  steering = &s;
  random_source = steered_draw;
  play(map, s);
  random_source = nullptr;
  edit(map, s);
  return 0;
}
