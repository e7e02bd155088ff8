// Watching a recording: the recorded passes fed to the game's own level loop
// view, kept to real time by the tick clock.
#include "play/replay_watch.h"

#include <allegro.h>

#include "platform/platform.h"
#include "play/level_loop.h"
#include "play/level_setup.h"
#include "play/playfield.h"
#include "records/recorded_games.h"
#include "resources/resources.h"
#include "rules/play_state.h"
#include "rules/replay_player.h"
#include "rules/replay_recorder.h"
#include "rules/settings.h"
#include "shell/game_clock.h"
#include "shell/shell.h"

namespace {

constexpr int kFastForward = 4;
constexpr int kFadeSpeed = 10;
constexpr int kResultSeconds = 4;  // the end stays this long, unless a key is pressed

Replay watched;
MapRecord maze;

// The watcher's keys, apart from the recorded ones.
struct Watch {
  int speed = 1;
  bool held = false;
  bool left = false;
  // Real tick and recorded tick at the last change of speed (or the maze's start).
  int real_anchor = 0;
  int recorded_anchor = 0;
  bool p_was_down = false, f_was_down = false;
};
Watch watch;

bool pressed(int k, bool& was_down) {
  const bool down = key[k];
  const bool now = down && !was_down;
  was_down = down;
  return now;
}

void show_held(bool held) {
  // The game's own "Paused", shown and taken away as for a recorded pause.
  const int recorded = play_state.paused;
  play_state.paused = held ? -1 : recorded;
  const PassView view = game_pass_view();
  if (held || !recorded) view.pause_changed();
  play_state.paused = recorded;
}

void read_watch_keys(int tick) {
  if (key[KEY_ESC] || quit_requested()) {
    watch.left = true;
    stop_replay_feed();
  }
  if (pressed(KEY_P, watch.p_was_down)) {
    watch.held = !watch.held;
    show_held(watch.held);
  }
  if (pressed(KEY_F, watch.f_was_down)) {
    watch.speed = watch.speed == 1 ? kFastForward : 1;
    watch.real_anchor = clock_ticks();
    watch.recorded_anchor = tick;
  }
}

// Before each recorded pass: waits until its time has come on the real clock.
void keep_real_time(int tick) {
  read_watch_keys(tick);
  while (watch.held && !watch.left) {
    waiting_pass();
    read_watch_keys(tick);
    watch.real_anchor = clock_ticks();
    watch.recorded_anchor = tick;
  }
  if (watch.left) return;
  const long long due = watch.real_anchor + static_cast<long long>(tick - watch.recorded_anchor) / watch.speed;
  if (due > clock_ticks()) sleep_until(static_cast<int>(due), INT_MAX);
}

bool answer_yes() { return true; }  // ESC is recorded only when the answer was yes

const MapRecord& maze_at(int level) {
  if (watched.mazes == ReplayMazes::kCustom) return watched.custom_map;
  maze = MapRecord{};
  const DATAFILE& object = maps_data[level];
  decode_map_record(static_cast<const unsigned char*>(object.dat), static_cast<std::size_t>(object.size), maze);
  return maze;
}

void show_result() {
  if (play_state.game_over == -1) show_game_over();
  clear_keybuf();
  const int until = clock_frames() + kResultSeconds * kFramesPerSecond;
  while (clock_frames() < until && !keypressed()) yield_pass();
  clear_keybuf();
}

}  // namespace

std::string check_replay_file(const char* path) {
  watched = Replay{};
  const ReplayError e = read_replay_file(path, watched);
  if (e != ReplayError::kNone) return replay_error_text(e);
  const bool built_in = watched.mazes == ReplayMazes::kBuiltIn;
  return replay_refusal(watched, built_in ? maps_dat_checksum() : 0);
}

void watch_checked_replay() {
  const Settings saved = settings;
  start_replayed_game(watched);

  show_mouse(nullptr);
  paced_fade_out(kFadeSpeed);
  clear(screen);
  clear_keybuf();
  draw_game_backdrop();
  paced_fade_in(kiv_palette(kKivGamePalette), kFadeSpeed);

  PlayState& s = play_state;
  start_counted_random(watched.seed);
  start_replay_feed(watched, keep_real_time);
  watch = Watch{};
  watch.p_was_down = key[KEY_P];
  watch.f_was_down = key[KEY_F];
  PassView view = game_pass_view();
  view.ask_quit = answer_yes;
  view.take_screenshot = nullptr;
  for (;;) {
    set_up_level(maze_at(s.level));
    replay_feed_begin_maze();
    watch.real_anchor = clock_ticks();
    watch.recorded_anchor = 0;
    run_level_passes(replay_feed(), view);
    stop_tick_clock();
    if (watch.left || s.game_over || watched.mazes == ReplayMazes::kCustom || s.level == kBuiltInMazeCount - 1)
      break;
    ++s.level;
  }
  stop_counted_random();
  if (!watch.left) show_result();
  while (key[KEY_ESC]) yield_pass();  // the ESC that left does not leave the screen after as well
  stop_midi();
  settings = saved;
  show_mouse(screen);
}

std::string watch_replay_file(const char* path) {
  const std::string why = check_replay_file(path);
  if (why.empty()) {
    stop_midi();
    watch_checked_replay();
  }
  return why;
}
