// The level loop: keys, steps, frightened time, the frame, touches and bonus lives.
#include "game/level_loop.h"

#include <atomic>
#include <cstdio>

#include <allegro.h>

#include "game/level_setup.h"
#include "game/play_state.h"
#include "game/player_moves.h"
#include "game/monster_moves.h"
#include "game/playfield.h"
#include "game/touches.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "shell/sound_cues.h"

namespace {

// Passes of the level loop per second: one per frame of a 60 Hz display, so
// that a frightened time of 300, 200 or 100 passes lasts 5, 3.3 or 1.7 seconds.
constexpr int kPassesPerSecond = 60;
constexpr int kQuestionX = 100, kQuestionY = 200;
constexpr int kDiedX = 200, kDiedY = 240, kPressSpaceY = 265;
constexpr int kGameOverX = 150, kGameOverY = 160;

// Frames due since the last pass; the loop waits for one before every pass so
// that a pass (and with it the frightened time) keeps to the display's rate.
std::atomic<int> frames_due{0};

void frame_tick() { ++frames_due; }
END_OF_FUNCTION(frame_tick)

void wait_for_frame() {
  // Frames missed while the loop was held up are dropped, not caught up.
  while (frames_due.exchange(0) == 0) yield_pass();
}

void wait_until_down(int k) {
  while (!key[k]) yield_pass();
}

void wait_until_up(int k) {
  while (key[k]) yield_pass();
}

PlayerKeys read_player_keys() {
  const JOYSTICK_STICK_INFO& stick = joy[0].stick[0];
  return {key[KEY_UP] || stick.axis[1].d1, key[KEY_DOWN] || stick.axis[1].d2,
          key[KEY_LEFT] || stick.axis[0].d1, key[KEY_RIGHT] || stick.axis[0].d2};
}

// The quit question; true when the answer is Y.
bool player_quits() {
  wait_until_up(KEY_ESC);
  textout_ex(screen, kiv_font(kKivTextFont), "Are you sure you want to quit? (y/n)", kQuestionX,
             kQuestionY, kTextColor, -1);
  clear_keybuf();
  while (!keypressed()) yield_pass();
  return (readkey() >> 8) == KEY_Y;
}

void take_screenshot() {
  wait_until_up(KEY_F10);
  save_screenshot("kivgame.pcx");
}

void show_death_and_wait() {
  textout_ex(screen, kiv_font(kKivHeadingFont), "You Died!!!", kDiedX, kDiedY, kTextColor, -1);
  textout_ex(screen, kiv_font(kKivTextFont), "Press space", kDiedX, kPressSpaceY, kTextColor, -1);
  wait_until_down(KEY_SPACE);
}

void run_level_loop() {
  PlayState& s = play_state;
  while (s.game_over != -1) {
    wait_for_frame();
    if (key[KEY_ESC]) {
      if (player_quits()) {
        s.game_over = -1;
        break;
      }
      poll_joystick();
    } else if (key[KEY_F10]) {
      take_screenshot();
    }
    poll_joystick();
    if (s.player_ticks > s.player_period) {
      step_player(read_player_keys());
      s.player_ticks = 0;
    }
    if (s.monster_ticks > s.monster_period) {
      step_monsters();
      s.monster_ticks = 0;
    }
    advance_frightened_time();
    render_frame();
    for (int i = 0; i < s.monster_count; ++i) {
      if (resolve_touch(i) == Touch::kLifeLost) {
        show_death_and_wait();
        place_actors();
      }
    }
    if (s.dots_left == 0) {
      if (settings.sound_on) play_cue(kCueMazeCleared);
      break;
    }
    if (s.game_over == -1) break;
    if (award_bonus_life()) draw_lives_line();
  }
}

}  // namespace

void timer_tick() {
  ++play_state.player_ticks;
  ++play_state.monster_ticks;
}
END_OF_FUNCTION(timer_tick)

void play_level(const MapRecord& map) {
  set_up_level(map);
  LOCK_VARIABLE(frames_due);
  LOCK_FUNCTION(frame_tick);
  frames_due = 0;
  install_int_ex(frame_tick, BPS_TO_TIMER(kPassesPerSecond));
  run_level_loop();
  remove_int(frame_tick);
  remove_int(timer_tick);
  stop_midi();
  if (play_state.game_over == -1) {
    draw_sprite(screen, kiv_bitmap(kKivGameOver), kGameOverX, kGameOverY);
    wait_until_down(KEY_SPACE);
  }
}
