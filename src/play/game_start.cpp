// Starting a game: the 26 built-in mazes in order, or one custom maze file.
#include "play/game_start.h"

#include <allegro.h>

#include "editor/editor_state.h"
#include "editor/map_files.h"
#include "frontend/high_score_screen.h"
#include "maze/maze_check.h"
#include "play/level_loop.h"
#include "play/level_setup.h"
#include "platform/platform.h"
#include "play/playfield.h"
#include "records/recorded_games.h"
#include "resources/resources.h"
#include "rules/level_state.h"
#include "rules/play_state.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"

namespace {

constexpr int kFadeInSpeed = 200;
constexpr int kGameFadeOutSpeed = 10;
constexpr int kCustomFadeOutSpeed = 3;

// A built-in maze is decoded into a copy; the datafile object is never written.
MapRecord built_in_map;

void decode_built_in_map(int level) {
  const DATAFILE& object = maps_data[level];
  decode_map_record(static_cast<const unsigned char*>(object.dat),
                    static_cast<std::size_t>(object.size), built_in_map);
}

void prepare_game_screen(int fade_out_speed, bool clear_first) {
  show_mouse(nullptr);
  paced_fade_out(fade_out_speed);
  if (clear_first) clear(screen);
  clear_keybuf();
  draw_game_backdrop();
  paced_fade_in(kiv_palette(kKivGamePalette), kFadeInSpeed);
}

// The one place the rules learn the player's difficulty: its whole row, taken
// as a game starts.
void take_difficulty_row() {
  if (!apply_difficulty(settings.difficulty)) fatal_error("Internal error: wrong number of lives.\n");
}

void alert_ok(const char* message) {
  ask_user(message, nullptr, nullptr, "OK", nullptr, kAlertOkKey, 0);
}

}  // namespace

bool custom_map_playable(long bytes_read, const MapRecord& map) {
  return bytes_read >= static_cast<long>(kMapRecordBytes) && start_tiles_inside(map);
}

void start_game() {
  PlayState& s = play_state;
  s.level = 0;
  take_difficulty_row();
  prepare_game_screen(kGameFadeOutSpeed, false);
  s.score = 0;
  start_recorded_game(nullptr);
  set_pad_keys(kPadKeysPlay);
  for (;;) {
    decode_built_in_map(s.level);
    play_level(built_in_map);
    if (s.game_over || s.level == kBuiltInMazeCount - 1) break;
    ++s.level;
  }
  set_pad_keys(kPadKeysMenus);
  finish_recorded_game();
  insert_high_score(s.score, s.level + 1);
  show_mouse(screen);
  stop_midi();
}

void start_custom_game() {
  path_buffer[0] = '\0';
  use_dialog_colours();
  if (!choose_file("Select Custom Map", path_buffer, "map", kPathBufferSize)) return;
  // Read into a scratch record first, so a refused file leaves the editor's map alone.
  MapRecord chosen = editor_map;
  const long bytes_read = read_map_file(path_buffer, chosen);
  if (bytes_read < 0) {
    alert_ok("Error opening file.");
    return;
  }
  if (!custom_map_playable(bytes_read, chosen)) {
    alert_ok("Not a playable map file.");
    return;
  }
  // A maze whose counted dots cannot all be eaten would be played for ever.
  MazeProblem endless;
  if (find_endless_problem(chosen, endless)) {
    alert_ok(endless.message.c_str());
    return;
  }
  editor_map = chosen;
  prepare_game_screen(kCustomFadeOutSpeed, true);
  PlayState& s = play_state;
  s.score = 0;
  take_difficulty_row();
  s.level = 0;
  start_recorded_game(&editor_map);
  set_pad_keys(kPadKeysPlay);
  play_level(editor_map);
  set_pad_keys(kPadKeysMenus);
  finish_recorded_game();
  insert_high_score(s.score, 1);
  show_mouse(screen);
}
