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

namespace {

constexpr int kLogoX = 135;
constexpr int kLogoY = 25;
constexpr int kButtonLeft = 200;
constexpr int kButtonRight = 440;
constexpr int kButtonHeight = 30;
constexpr int kFadeOutSpeed = 10;
constexpr int kFadeInSpeed = 3;

enum MenuButton {
  kStartGame,
  kCustomGame,
  kOptions,
  kViewHighScores,
  kCredits,
  kPreviousMenu,
  kMenuButtonCount,
};

struct MenuButtonSpec {
  const char* caption;
  int y1;
};

// One column, each button 40 pixels below the one before.
constexpr MenuButtonSpec kMenuButtons[kMenuButtonCount] = {
    {"Start Game", 140},       {"Custom Game", 180}, {"Options", 220},
    {"View High Scores", 260}, {"Credits", 300},     {"Previous Menu", 340},
};

// Made on entering the menu; draw_menu_screen needs them.
Button menu_buttons[kMenuButtonCount];

}  // namespace

void draw_menu_screen() {
  show_mouse(nullptr);
  fill_with_pattern(screen, 0, 0, SCREEN_W, SCREEN_H, kiv_bitmap(kKivMenuPattern));
  rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1, kFrameColor);
  draw_sprite(screen, kiv_bitmap(kKivMenuLogo), kLogoX, kLogoY);
  show_mouse(screen);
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
static void run_from_menu(void (*run_screen)(), bool restore_palette, bool& escape_seen_up) {
  stop_midi();
  run_screen();
  return_to_menu(restore_palette);
  escape_seen_up = false;
}

void run_game_menu() {
  for (int i = 0; i < kMenuButtonCount; ++i) {
    const MenuButtonSpec& b = kMenuButtons[i];
    menu_buttons[i] =
        make_button(b.caption, kButtonLeft, b.y1, kButtonRight, b.y1 + kButtonHeight, kKivButtonFace);
  }

  show_mouse(nullptr);
  paced_fade_out(kFadeOutSpeed);
  draw_menu_screen();
  show_mouse(nullptr);
  paced_fade_in(kiv_palette(kKivGamePalette), kFadeInSpeed);
  show_mouse(screen);
  play_random_tune();

  // One command per pass, polled in this order; ESC leaves on its release.
  bool escape_seen_up = false;
  for (;;) {
    if (menu_buttons[kStartGame].poll()) {
      run_from_menu(start_game, false, escape_seen_up);
    } else if (menu_buttons[kCustomGame].poll()) {
      run_from_menu(start_custom_game, false, escape_seen_up);
    } else if (menu_buttons[kPreviousMenu].poll()) {
      break;
    } else if (menu_buttons[kViewHighScores].poll()) {
      run_from_menu(run_high_score_screen, false, escape_seen_up);
    } else if (menu_buttons[kCredits].poll()) {
      run_from_menu(run_credits, true, escape_seen_up);
    } else if (menu_buttons[kOptions].poll()) {
      run_from_menu(run_options_screen, true, escape_seen_up);
    }
    if (escape_pressed(escape_seen_up)) break;
    yield_pass();
  }

  stop_midi();
}
