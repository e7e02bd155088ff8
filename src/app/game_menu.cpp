// The game menu: the hub between the title screen and everything about playing.
#include "app/game_menu.h"

#include <allegro.h>

#include "frontend/credits.h"
#include "frontend/high_score_screen.h"
#include "frontend/options_screen.h"
#include "play/game_start.h"
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"
#include "widgets/focus.h"
#include "widgets/menu_input.h"

// One column, each button 40 pixels below the one before.
const ButtonLayout kMenuButtons[kMenuButtonCount] = {
    {"Start Game", 200, 140, 440, 170, kKivButtonFace},
    {"Custom Game", 200, 180, 440, 210, kKivButtonFace},
    {"Options", 200, 220, 440, 250, kKivButtonFace},
    {"View High Scores", 200, 260, 440, 290, kKivButtonFace},
    {"Credits", 200, 300, 440, 330, kKivButtonFace},
    {"Previous Menu", 200, 340, 440, 370, kKivButtonFace},
};

namespace {

constexpr int kLogoX = 135;
constexpr int kLogoY = 25;
constexpr int kFadeOutSpeed = 10;
constexpr int kFadeInSpeed = 3;

// Made on entering the menu; draw_menu_screen needs them.
Button menu_buttons[kMenuButtonCount];

}  // namespace

void draw_menu_screen() {
  {
    PointerHidden hidden;
    fill_with_pattern(screen, 0, 0, SCREEN_W, SCREEN_H, kiv_bitmap(kKivMenuPattern));
    rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1, kFrameColor);
    draw_sprite(screen, kiv_bitmap(kKivMenuLogo), kLogoX, kLogoY);
  }
  // The drawing order is the menu's own, not the column's.
  const MenuButton order[] = {kStartGame,      kCustomGame, kPreviousMenu,
                              kViewHighScores, kCredits,    kOptions};
  for (MenuButton b : order) menu_buttons[b].draw();
}

// After a sub-screen: repaint, restore the menu palette when the sub-screen
// faded to black, and start a fresh tune (none while music is off).
static void return_to_menu(bool restore_palette) {
  draw_menu_screen();
  if (restore_palette) set_palette(kiv_palette(kKivGamePalette));
  play_random_tune();
}

// A screen run from the menu, the menu drawn again after it; an ESC pressed
// there does not leave the menu too.
static void run_from_menu(void (*run_screen)(), bool restore_palette, bool& escape_seen_up,
                          MenuFocus& focus) {
  stop_midi();
  run_sub_screen(run_screen);
  return_to_menu(restore_palette);
  escape_seen_up = false;
  resume_focus(focus);
}

void run_game_menu() {
  for (int i = 0; i < kMenuButtonCount; ++i) menu_buttons[i] = make_button(kMenuButtons[i]);
  Button* focus_order[kMenuButtonCount];  // the column, top to bottom
  for (int i = 0; i < kMenuButtonCount; ++i) focus_order[i] = &menu_buttons[i];
  MenuFocus focus;

  show_mouse(nullptr);
  paced_fade_out(kFadeOutSpeed);
  draw_menu_screen();
  {
    PointerHidden hidden;
    paced_fade_in(kiv_palette(kKivGamePalette), kFadeInSpeed);
  }
  play_random_tune();
  start_focus(focus, focus_order, kMenuButtonCount);

  // One command per pass, polled in this order; ESC leaves on its release.
  bool escape_seen_up = false;
  for (;;) {
    const int pressed = focus_pass(focus);
    auto chosen = [pressed](int b) { return pressed == b || menu_buttons[b].poll(); };
    if (chosen(kStartGame)) {
      run_from_menu(start_game, false, escape_seen_up, focus);
    } else if (chosen(kCustomGame)) {
      run_from_menu(start_custom_game, false, escape_seen_up, focus);
    } else if (chosen(kPreviousMenu)) {
      break;
    } else if (chosen(kViewHighScores)) {
      run_from_menu(run_high_score_screen, false, escape_seen_up, focus);
    } else if (chosen(kCredits)) {
      run_from_menu(run_credits, true, escape_seen_up, focus);
    } else if (chosen(kOptions)) {
      run_from_menu(run_options_screen, true, escape_seen_up, focus);
    }
    if (menu_back_pressed(escape_seen_up)) break;
    waiting_pass();
  }

  stop_midi();
}
