// The title screen: the title picture with GAME, MAP EDITOR and EXIT.
#include "app/title_screen.h"

#include "app/game_menu.h"
#include "editor/editor.h"
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"

namespace {

constexpr int kFadeStraightToBlack = 255;
constexpr int kTitleFadeInSpeed = 5;

// Live for the whole run, like the datafiles they show.
Button game_button;
Button editor_button;
Button exit_button;

}  // namespace

void create_title_buttons() {
  BITMAP* face = kiv_bitmap(kKivTitleButtonFace);
  game_button = Button("GAME", 10, 230, 150, 255, kTitleShadow, kTitleHighlight, face);
  editor_button = Button("MAP EDITOR", 10, 260, 150, 285, kTitleShadow, kTitleHighlight, face);
  exit_button = Button("EXIT", 10, 290, 150, 315, kTitleShadow, kTitleHighlight, face);
}

void draw_title_screen() {
  show_mouse(NULL);
  paced_fade_out(kFadeStraightToBlack);
  blit(kiv_bitmap(kKivTitlePicture), screen, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
  game_button.draw();
  editor_button.draw();
  exit_button.draw();
  show_mouse(NULL);
  paced_fade_in(kiv_palette(kKivTitlePalette), kTitleFadeInSpeed);
  show_mouse(screen);
}

namespace {

// A screen run from the title, the title shown again after it with a new
// tune; an ESC pressed there does not leave the title too.
void run_from_title(void (*run_screen)(), bool& escape_seen_up) {
  stop_midi();
  run_screen();
  draw_title_screen();
  play_random_tune();
  escape_seen_up = false;
}

}  // namespace

void run_title_screen() {
  bool escape_seen_up = false;
  for (;;) {
    // No wait for release: a held F10 writes the picture on every pass.
    if (key[KEY_F10]) save_screenshot("editor.pcx");
    if (game_button.poll()) {
      run_from_title(run_game_menu, escape_seen_up);
    } else if (editor_button.poll()) {
      run_from_title(run_editor, escape_seen_up);
    } else if (exit_button.poll() || escape_pressed(escape_seen_up)) {
      break;
    }
    yield_pass();
  }
}
