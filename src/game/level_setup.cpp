// Level set-up on the screen: the state, the tick timer, the status panel, a tune.
#include "game/level_setup.h"

#include <allegro.h>

#include "game/play_state.h"
#include "game/playfield.h"
#include "resources/resources.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "shell/sound_cues.h"

namespace {
constexpr int kPanelUpperX = 465, kPanelUpperY = 10;
constexpr int kPanelLowerX = 465, kPanelLowerY = 160;
}  // namespace

void set_up_level(const MapRecord& map) {
  start_level_state(map);
  start_tick_clock();
  invalidate_playfield();
  place_actors();
  build_grids();
}

void place_actors() {
  put_actors_on_start_tiles();
  draw_status_panel();
  play_random_tune();
}

void draw_game_backdrop() {
  clear(screen);
  draw_sprite(screen, kiv_bitmap(kKivPanelLower), kPanelLowerX, kPanelLowerY);
  draw_sprite(screen, kiv_bitmap(kKivPanelUpper), kPanelUpperX, kPanelUpperY);
}
