// The credits: sixteen lines rising over the title picture, drawn off-screen.
#include "frontend/credits.h"

#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"
#include "widgets/menu_input.h"

namespace {
constexpr int kFadeInSpeed = 5;
constexpr int kFadeOutSpeed = 2;
constexpr int kBlackAtOnce = 255;
constexpr int kFramesPerPixel = 2;
}  // namespace

// Role lines for the project and thanks to the projects the game is built with.
const char* const credit_lines[kCreditLineCount] = {
    "Programming: the Gloomhaunt developers",
    "Graphics: the Gloomhaunt developers",
    "with the DejaVu fonts",
    "Level Design: the Gloomhaunt developers",
    "mazes written as text",
    "and checked by our maze compiler",
    "Music: the Gloomhaunt developers",
    "Sounds: Unknown",
    " ",
    "Special Thanks to: ",
    "GCC",
    "Allegro",
    "Debian",
    "DejaVu fonts",
    "the TimGM6mb soundfont",
    "abcmidi",
};

void draw_credits_frame(BITMAP* target, int top) {
  blit(kiv_bitmap(kKivTitlePicture), target, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
  FONT* text_font = kiv_font(kKivTextFont);
  for (int i = 0; i < kCreditLineCount; ++i)
    // Shadowed like the button captions, so it reads over the bright logo and actors.
    textout_centre_shadow(target, text_font, credit_lines[i], target->w / 2,
                          top + kCreditLineSpacing * i, kCreditsTextColor, kTitleShadow);
}

int next_credits_top(int top, int screen_height) {
  --top;
  if (top + kCreditBlockHeight < 0) top = screen_height;
  return top;
}

void run_credits() {
  int top = SCREEN_H;
  play_random_tune();
  show_mouse(nullptr);  // hidden for the whole screen
  paced_fade_out(kBlackAtOnce);
  blit(kiv_bitmap(kKivTitlePicture), screen, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
  paced_fade_in(kiv_palette(kKivTitlePalette), kFadeInSpeed);
  forget_menu_input();  // a key pressed before the screen opened does not end it

  // One pixel up every two frames of the game's 60 Hz clock; the finished
  // frame is copied right after the wait.
  for (;;) {
    draw_credits_frame(screen_backup, top);
    for (int i = 0; i < kFramesPerPixel; ++i) yield_pass();
    blit(screen_backup, screen, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
    top = next_credits_top(top, SCREEN_H);
    if (menu_input_waiting()) break;
  }

  stop_midi();
  paced_fade_out(kFadeOutSpeed);
  clear_to_color(screen, 0);
}
