// Level set-up on the screen: the state, the tick timer, the status panel, a tune.
#include "play/level_setup.h"

#include "play/playfield.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"

void set_up_level(const MapRecord& map) {
  set_up_level_state(map);
  start_tick_clock();
  show_placed_actors();
}

void show_placed_actors() {
  invalidate_playfield();  // the whole maze goes with the next frame
  draw_status_panel();
  play_random_tune();
}
