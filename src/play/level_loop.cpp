// The level loop in the game: the pass fed from the game's clock and keyboard,
// and the screen's side of a pass (questions, messages, pause, screenshots).
#include "play/level_loop.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "platform/platform.h"
#include "play/level_setup.h"
#include "play/playfield.h"
#include "resources/resources.h"
#include "rules/clock_rates.h"
#include "rules/cues.h"
#include "rules/level_pass.h"
#include "rules/play_state.h"
#include "rules/replay_recorder.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"

namespace {

constexpr int kQuestionX = 100, kQuestionY = 200;
constexpr int kDiedX = 200, kDiedY = 240, kPressSpaceY = 265;
constexpr int kPausedX = 240, kPausedY = 230;  // centred on the playfield
constexpr int kGameOverX = 150, kGameOverY = 160;
constexpr int kMessageOutline = 0;  // black: the messages stand out from walls and actors

// P pauses on its press, not while it is held.
bool pause_key_was_down = false;

void wait_until_down(int k) {
  while (!key[k] && !quit_requested()) yield_pass();
}

void wait_until_up(int k) {
  while (key[k]) yield_pass();
}

void show_paused() {
  textout_centre_outline(screen, kiv_font(kKivHeadingFont), "Paused", kPausedX, kPausedY,
                         kTextColor, kMessageOutline);
}

// The whole playfield again, covering any message written over it.
void restore_playfield() {
  invalidate_playfield();
  render_frame();
  if (play_state.paused) show_paused();
}

bool ask_quit() {
  wait_until_up(KEY_ESC);
  textout_outline(screen, kiv_font(kKivTextFont), "Are you sure you want to quit? (y/n)",
                  kQuestionX, kQuestionY, kTextColor, kMessageOutline);
  clear_keybuf();
  set_pad_keys(kPadKeysQuestion);
  while (!keypressed() && !quit_requested()) yield_pass();
  set_pad_keys(kPadKeysPlay);
  // A window closed or a termination signal answers yes, so the score is kept.
  const bool yes = quit_requested() || (readkey() >> 8) == KEY_Y;
  pause_key_was_down = key[KEY_P];  // a P that answered no does not pause as well
  if (!yes) restore_playfield();
  return yes;
}

void take_screenshot() {
  wait_until_up(KEY_F10);
  save_screenshot("kivgame.pcx");
}

void pause_changed() {
  if (play_state.paused) {
    show_paused();
  } else {
    restore_playfield();
  }
}

void show_life_lost() {
  textout_outline(screen, kiv_font(kKivHeadingFont), "You Died!!!", kDiedX, kDiedY, kTextColor,
                  kMessageOutline);
  textout_outline(screen, kiv_font(kKivTextFont), "Press space", kDiedX, kPressSpaceY, kTextColor,
                  kMessageOutline);
}

// The one place play's events become sound: each its cue, while sound is on.
void play_event_cue(PlayEvent event) {
  if (!settings.sound_on) return;
  switch (event) {
    case PlayEvent::kDotEaten: play_cue(kCueDot); break;
    case PlayEvent::kPowerItem: play_cue(kCuePowerItem); break;
    case PlayEvent::kMonsterEaten: play_cue(kCueMonsterEaten); break;
    case PlayEvent::kLifeLost: play_cue(kCueLifeLost); break;
    case PlayEvent::kBonusLife: play_cue(kCueExtraLife); break;
    case PlayEvent::kMazeCleared: play_cue(kCueMazeCleared); break;
    case PlayEvent::kGameOver: play_cue(kCueGameOver); break;
  }
}

}  // namespace

PassView game_pass_view() {
  PassView view;
  view.ask_quit = ask_quit;
  view.take_screenshot = take_screenshot;
  view.draw_frame = render_frame;
  view.pause_changed = pause_changed;
  view.show_life_lost = show_life_lost;
  view.actors_placed = show_placed_actors;
  view.bonus_life = draw_lives_line;
  view.event = play_event_cue;
  return view;
}

namespace {

PassInput read_input() {
  poll_joystick();
  const JOYSTICK_STICK_INFO& stick = joy[0].stick[0];
  PassInput in;
  in.keys = {key[KEY_UP] || stick.axis[1].d1, key[KEY_DOWN] || stick.axis[1].d2,
             key[KEY_LEFT] || stick.axis[0].d1, key[KEY_RIGHT] || stick.axis[0].d2};
  in.quit = key[KEY_ESC] || quit_requested();
  in.screenshot = key[KEY_F10];
  in.space = key[KEY_SPACE];
  const bool p_down = key[KEY_P];
  // Losing the keyboard's focus pauses as P does; only P goes on.
  const bool focus_lost = take_focus_loss();
  in.pause = (p_down && !pause_key_was_down) || (focus_lost && !play_state.paused);
  pause_key_was_down = p_down;
  return in;
}

// A maze's clock counts ticks from its start, and its frames come on ticks
// (as on the virtual clock), so that the time of each pass follows from the
// step or frame it slept for and a recording of the keys replays it.
int maze_start_tick = 0;

int maze_ticks() { return clock_ticks() - maze_start_tick; }
int maze_frames() { return frames_at_tick(maze_ticks()); }

void sleep_until_step_or_frame(int tick, int frame) {
  const int due = std::min(tick, tick_of_frame(frame));
  sleep_until(due >= INT_MAX - maze_start_tick ? INT_MAX : maze_start_tick + due, INT_MAX);
}

void run_level_loop() {
  PassFeed feed;
  feed.sleep_until = sleep_until_step_or_frame;
  feed.ticks = maze_ticks;
  feed.frames = maze_frames;
  feed.read_input = read_input;
  maze_start_tick = clock_ticks();
  pause_key_was_down = key[KEY_P];
  take_focus_loss();  // only a focus lost during play pauses it
  PassView view = game_pass_view();
  if (recording_active()) {
    recording_begin_maze();
    feed = recording_feed(feed);
    view = recording_view(view);
  }
  run_level_passes(feed, view);
}

}  // namespace

void play_level(const MapRecord& map) {
  set_up_level(map);
  run_level_loop();
  stop_tick_clock();
  stop_midi();
  if (play_state.game_over == -1) {
    show_game_over();
    wait_until_down(KEY_SPACE);
  }
}

void show_game_over() {
  // Nothing of the quit question stays beside the picture.
  invalidate_playfield();
  render_frame();
  draw_sprite(screen, kiv_bitmap(kKivGameOver), kGameOverX, kGameOverY);
}
