// The options screen: edits the global settings in place; every change counts at once.
#include "frontend/options_screen.h"

#include <allegro.h>

#include <cstdio>

#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"
#include "widgets/focus.h"
#include "widgets/menu_input.h"

// Shows the settings as buttons and turns clicks and key presses into changes of the global
// settings. Each pass of the loop asks options_key_press for a keyboard choice, then tests the
// buttons in a fixed order; the first match goes through a raise, lower or toggle rule. The table
// is indexed by OptionsButton, so its rows must keep the enum's order. Switches and read-outs have
// no caption here and get one from the settings before the first draw.
const ButtonLayout kOptionsButtons[kOptionsButtonCount] = {
    {"E x i t", 215, 400, 425, 430, kKivButtonFace},
    {nullptr, 80, 100, 290, 130, kKivButtonFace},  // Sound On / Sound Off
    {nullptr, 350, 100, 560, 130, kKivButtonFace},
    {nullptr, 80, 200, 110, 230, kKivArrowLeft},
    {nullptr, 111, 200, 259, 230, kKivButtonFace},
    {nullptr, 260, 200, 290, 230, kKivArrowRight},
    {nullptr, 350, 200, 380, 230, kKivArrowLeft},
    {nullptr, 381, 200, 529, 230, kKivButtonFace},
    {nullptr, 530, 200, 560, 230, kKivArrowRight},
    {nullptr, 215, 300, 245, 330, kKivArrowLeft},
    {nullptr, 246, 300, 394, 330, kKivButtonFace},
    {nullptr, 395, 300, 425, 330, kKivArrowRight},
};

// The limit is tested before the step, so the range holds for multiples of kVolumeStep: 240
// becomes 250 and returns true, 250 stays and returns false.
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
  // A non-zero flag counts as on, so both 1 and -1 become 0, and 0 becomes -1.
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
  // Allegro sets the digital and MIDI volumes in one call, each from 0 to 255, so both are passed
  // even when one changed.
  set_volume(settings.sound_volume, settings.music_volume);
}

void show_difficulty(Button& readout) {
  readout.set_caption(difficulty_names[settings.difficulty]);
  readout.draw();
}

void draw_options_page() {
  PointerHidden hidden;
  clear_bitmap(screen);
  fill_with_pattern(screen, 0, 0, SCREEN_W, SCREEN_H, kiv_bitmap(kKivMenuPattern));
  rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1, kFrameColor);
  FONT* heading = kiv_font(kKivHeadingFont);
  textout_centre_ex(screen, heading, "O P T I O N S", SCREEN_W / 2, 20, kTextColor, -1);
  textout_centre_ex(screen, heading, "Sound Volume", 195, 160, kTextColor, -1);
  textout_centre_ex(screen, heading, "Music Volume", 455, 160, kTextColor, -1);
  textout_centre_ex(screen, heading, "Difficulty level", SCREEN_W / 2, 260, kTextColor, -1);
}

// What the keyboard reaches, in visual order: each value stands for its
// row, its arrows are pressed with Left and Right.
constexpr OptionsButton kFocusOrder[] = {
    kOptionsSoundSwitch,  kOptionsMusicSwitch,       kOptionsSoundReadout,
    kOptionsMusicReadout, kOptionsDifficultyReadout, kOptionsExit,
};
constexpr int kFocusStops = sizeof kFocusOrder / sizeof kFocusOrder[0];

// The -/+ button beside a read-out, or -1 for a button with no value.
int arrow_beside(OptionsButton b, MenuAction action) {
  // An action other than kMenuRight means down, so the caller must pass only Left or Right.
  const bool up = action == kMenuRight;
  switch (b) {
    case kOptionsSoundReadout: return up ? kOptionsSoundUp : kOptionsSoundDown;
    case kOptionsMusicReadout: return up ? kOptionsMusicUp : kOptionsMusicDown;
    case kOptionsDifficultyReadout: return up ? kOptionsDifficultyUp : kOptionsDifficultyDown;
    default: return -1;
  }
}

// A button pressed from the keyboard this pass, as a click would press it:
// Return or Space the focused one; Left or Right on a value its arrow, on a
// switch the switch. Returns kNoFocus when none was.
int options_key_press(MenuFocus& focus, Button* buttons) {
  const MenuAction action = take_focus_action(focus);
  const bool sideways = action == kMenuLeft || action == kMenuRight;
  // With nothing focused Exit stands in, which keeps kNoFocus from being used as an index and
  // skips the sideways branch.
  const OptionsButton focused = focus.current == kNoFocus ? kOptionsExit : kFocusOrder[focus.current];
  if (sideways && focused != kOptionsExit) {
    const int arrow = arrow_beside(focused, action);
    // A switch has no arrow and is pressed itself: Right on the sound read-out gives
    // kOptionsSoundUp, while Left and Right on the sound switch both give the switch.
    const int target = arrow >= 0 ? arrow : focused;
    press_from_keys(buttons[target], action);
    return target;
  }
  const int pressed = apply_focus_action(focus, action);
  // Turns a stop number into a button number for the caller's comparisons: stop 2 is
  // kOptionsSoundReadout, button 4. A read-out matches no branch of the loop, so Return on it
  // changes no setting.
  return pressed == kNoFocus ? kNoFocus : kFocusOrder[pressed];
}

}  // namespace

void run_options_screen() {
  play_random_tune();
  paced_fade_out(kFadeOutSpeed);

  // The captions show the present settings from the start.
  Button buttons[kOptionsButtonCount];
  for (int i = 0; i < kOptionsButtonCount; ++i) buttons[i] = make_button(kOptionsButtons[i]);
  Button& sound_switch = buttons[kOptionsSoundSwitch];
  Button& music_switch = buttons[kOptionsMusicSwitch];
  Button& sound_readout = buttons[kOptionsSoundReadout];
  Button& music_readout = buttons[kOptionsMusicReadout];
  Button& difficulty_readout = buttons[kOptionsDifficultyReadout];
  sound_switch.set_caption(settings.sound_on ? "Sound On" : "Sound Off");
  music_switch.set_caption(settings.music_on ? "Music On" : "Music Off");
  std::snprintf(path_buffer, kPathBufferSize, "%d", settings.sound_volume);
  sound_readout.set_caption(path_buffer);
  // path_buffer is shared, so the sound caption has to be set before this overwrites the number.
  std::snprintf(path_buffer, kPathBufferSize, "%d", settings.music_volume);
  music_readout.set_caption(path_buffer);
  difficulty_readout.set_caption(difficulty_names[settings.difficulty]);

  // The page is painted between the fade-out and the fade-in, so it appears whole rather than
  // piece by piece.
  draw_options_page();
  for (Button& b : buttons) b.draw();
  {
    // The guard's block ends before the loop, so it covers the fade but not the time when the
    // mouse is needed.
    PointerHidden hidden;
    paced_fade_in(kiv_palette(kKivGamePalette), kFadeInSpeed);
  }

  Button* focus_order[kFocusStops];
  for (int i = 0; i < kFocusStops; ++i) focus_order[i] = &buttons[kFocusOrder[i]];
  MenuFocus focus;
  start_focus(focus, focus_order, kFocusStops);

  // At most one click per pass, in this order; ESC does nothing here.
  for (;;) {
    const int pressed = options_key_press(focus, buttons);
    // A click on a button earlier in the chain wins over a key for a later one, and that key press
    // is dropped, since pressed is worked out anew each pass.
    auto chosen = [pressed, &buttons](int b) { return pressed == b || buttons[b].poll(); };
    if (chosen(kOptionsExit)) {
      break;
    } else if (chosen(kOptionsSoundSwitch)) {
      sound_switch.set_caption(toggle_switch(settings.sound_on) ? "Sound On" : "Sound Off");
      sound_switch.draw();
    } else if (chosen(kOptionsMusicSwitch)) {
      if (toggle_switch(settings.music_on)) {
        // Switching off stopped the tune, so switching on has to start one.
        play_random_tune();
        music_switch.set_caption("Music On");
      } else {
        stop_midi();
        music_switch.set_caption("Music Off");
      }
      music_switch.draw();
    } else if (chosen(kOptionsSoundUp)) {
      // At the limit the rule returns false, and neither the read-out nor the library's volume is
      // touched.
      if (raise_volume(settings.sound_volume)) show_volume(sound_readout, settings.sound_volume);
    } else if (chosen(kOptionsSoundDown)) {
      if (lower_volume(settings.sound_volume)) show_volume(sound_readout, settings.sound_volume);
    } else if (chosen(kOptionsMusicUp)) {
      if (raise_volume(settings.music_volume)) show_volume(music_readout, settings.music_volume);
    } else if (chosen(kOptionsMusicDown)) {
      if (lower_volume(settings.music_volume)) show_volume(music_readout, settings.music_volume);
    } else if (chosen(kOptionsDifficultyUp)) {
      if (raise_difficulty(settings.difficulty)) show_difficulty(difficulty_readout);
    } else if (chosen(kOptionsDifficultyDown)) {
      if (lower_difficulty(settings.difficulty)) show_difficulty(difficulty_readout);
    }
    waiting_pass();
  }

  // The music is stopped only after the fade, so a tune can play on through it.
  paced_fade_out(kFadeOutSpeed);
  stop_midi();
}
