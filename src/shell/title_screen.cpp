// The title screen: the title picture with GAME, MAP EDITOR and EXIT.
#include "editor/editor.h"
#include "frontend/game_menu.h"
#include "resources/resources.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "shell/sound_cues.h"
#include "shell/startup.h"
#include "widgets/button.h"

namespace {

// The title buttons' own colours, from the title palette.
constexpr int kTitleShadow = 48;
constexpr int kTitleHighlight = 110;
constexpr int kFadeStraightToBlack = 255;
constexpr int kTitleFadeInSpeed = 5;

// Live for the whole run, like the datafiles they show.
Button* game_button = nullptr;
Button* editor_button = nullptr;
Button* exit_button = nullptr;

}  // namespace

void create_title_buttons() {
  BITMAP* face = kiv_bitmap(kKivTitleButtonFace);
  game_button = new Button("GAME", 10, 230, 150, 255, kTitleShadow, kTitleHighlight, face);
  editor_button = new Button("MAP EDITOR", 10, 260, 150, 285, kTitleShadow, kTitleHighlight, face);
  exit_button = new Button("EXIT", 10, 290, 150, 315, kTitleShadow, kTitleHighlight, face);
}

void draw_title_screen() {
  show_mouse(NULL);
  paced_fade_out(kFadeStraightToBlack);
  blit(kiv_bitmap(kKivTitlePicture), screen, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
  game_button->draw();
  editor_button->draw();
  exit_button->draw();
  show_mouse(NULL);
  paced_fade_in(kiv_palette(kKivTitlePalette), kTitleFadeInSpeed);
  show_mouse(screen);
}

void run_title_screen() {
  bool escape_seen_up = false;
  for (;;) {
    // No wait for release: a held F10 writes the picture on every pass.
    if (key[KEY_F10]) save_screenshot("editor.pcx");
    if (game_button->poll()) {
      stop_midi();
      run_game_menu();
      draw_title_screen();
      play_random_tune();
      escape_seen_up = false;
    } else if (editor_button->poll()) {
      stop_midi();
      run_editor();
      draw_title_screen();
      play_random_tune();
      escape_seen_up = false;
    } else if (exit_button->poll() || escape_pressed(escape_seen_up)) {
      break;
    }
    yield_pass();
  }
}
