// The options screen: edits the global settings in place; every change counts at once.
#include "frontend/options_screen.h"

#include <allegro.h>

#include <cstdio>

#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"

bool raise_volume(int& volume) {
  if (volume >= kVolumeMax) return false;
  volume += kVolumeStep;
  return true;
}

bool lower_volume(int& volume) {
  if (volume <= kVolumeMin) return false;
  volume -= kVolumeStep;
  return true;
}

bool raise_difficulty(int& difficulty) {
  if (difficulty >= kDifficultyHard) return false;
  ++difficulty;
  return true;
}

bool lower_difficulty(int& difficulty) {
  if (difficulty <= kDifficultyEasy) return false;
  --difficulty;
  return true;
}

int toggle_switch(int& flag) {
  flag = flag ? 0 : -1;
  return flag;
}

namespace {

constexpr int kFadeOutSpeed = 10;
constexpr int kFadeInSpeed = 5;

// A changed volume: the read-out shows the number, and both volumes reach the library.
void show_volume(Button& readout, int value) {
  std::snprintf(path_buffer, kPathBufferSize, "%d", value);
  readout.set_caption(path_buffer);
  readout.draw();
  set_volume(settings.sound_volume, settings.music_volume);
}

void show_difficulty(Button& readout) {
  readout.set_caption(difficulty_names[settings.difficulty]);
  readout.draw();
}

void draw_options_page() {
  show_mouse(nullptr);
  clear_bitmap(screen);
  fill_with_pattern(screen, 0, 0, SCREEN_W, SCREEN_H, kiv_bitmap(kKivMenuPattern));
  rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1, kFrameColor);
  FONT* heading = kiv_font(kKivHeadingFont);
  textout_centre_ex(screen, heading, "O P T I O N S", SCREEN_W / 2, 20, kTextColor, -1);
  textout_centre_ex(screen, heading, "Sound Volume", 195, 160, kTextColor, -1);
  textout_centre_ex(screen, heading, "Music Volume", 455, 160, kTextColor, -1);
  textout_centre_ex(screen, heading, "Difficulty level", SCREEN_W / 2, 260, kTextColor, -1);
  show_mouse(screen);
}

}  // namespace

void run_options_screen() {
  play_random_tune();
  paced_fade_out(kFadeOutSpeed);

  // The captions show the present settings from the start.
  Button exit_button = make_button("E x i t", 215, 400, 425, 430, kKivButtonFace);
  Button sound_switch =
      make_button(settings.sound_on ? "Sound On" : "Sound Off", 80, 100, 290, 130, kKivButtonFace);
  Button music_switch =
      make_button(settings.music_on ? "Music On" : "Music Off", 350, 100, 560, 130, kKivButtonFace);
  Button sound_down = make_button(nullptr, 80, 200, 110, 230, kKivArrowLeft);
  std::snprintf(path_buffer, kPathBufferSize, "%d", settings.sound_volume);
  Button sound_readout = make_button(path_buffer, 111, 200, 259, 230, kKivButtonFace);
  Button sound_up = make_button(nullptr, 260, 200, 290, 230, kKivArrowRight);
  Button music_down = make_button(nullptr, 350, 200, 380, 230, kKivArrowLeft);
  std::snprintf(path_buffer, kPathBufferSize, "%d", settings.music_volume);
  Button music_readout = make_button(path_buffer, 381, 200, 529, 230, kKivButtonFace);
  Button music_up = make_button(nullptr, 530, 200, 560, 230, kKivArrowRight);
  Button difficulty_down = make_button(nullptr, 215, 300, 245, 330, kKivArrowLeft);
  Button difficulty_readout =
      make_button(difficulty_names[settings.difficulty], 246, 300, 394, 330, kKivButtonFace);
  Button difficulty_up = make_button(nullptr, 395, 300, 425, 330, kKivArrowRight);

  draw_options_page();
  Button* all[] = {&exit_button,   &sound_switch,    &music_switch,       &sound_down,
                   &sound_readout, &sound_up,        &music_down,         &music_readout,
                   &music_up,      &difficulty_down, &difficulty_readout, &difficulty_up};
  for (Button* b : all) b->draw();
  show_mouse(nullptr);
  paced_fade_in(kiv_palette(kKivGamePalette), kFadeInSpeed);
  show_mouse(screen);

  // At most one click per pass, in this order; ESC does nothing here.
  for (;;) {
    if (exit_button.poll()) {
      break;
    } else if (sound_switch.poll()) {
      sound_switch.set_caption(toggle_switch(settings.sound_on) ? "Sound On" : "Sound Off");
      sound_switch.draw();
    } else if (music_switch.poll()) {
      if (toggle_switch(settings.music_on)) {
        play_random_tune();
        music_switch.set_caption("Music On");
      } else {
        stop_midi();
        music_switch.set_caption("Music Off");
      }
      music_switch.draw();
    } else if (sound_up.poll()) {
      if (raise_volume(settings.sound_volume)) show_volume(sound_readout, settings.sound_volume);
    } else if (sound_down.poll()) {
      if (lower_volume(settings.sound_volume)) show_volume(sound_readout, settings.sound_volume);
    } else if (music_up.poll()) {
      if (raise_volume(settings.music_volume)) show_volume(music_readout, settings.music_volume);
    } else if (music_down.poll()) {
      if (lower_volume(settings.music_volume)) show_volume(music_readout, settings.music_volume);
    } else if (difficulty_up.poll()) {
      if (raise_difficulty(settings.difficulty)) show_difficulty(difficulty_readout);
    } else if (difficulty_down.poll()) {
      if (lower_difficulty(settings.difficulty)) show_difficulty(difficulty_readout);
    }
    yield_pass();
  }

  paced_fade_out(kFadeOutSpeed);
  stop_midi();
}
