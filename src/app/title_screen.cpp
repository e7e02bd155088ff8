// The title screen: the title picture with GAME, MAP EDITOR and EXIT.
#include "app/title_screen.h"

#include "app/game_menu.h"
#include "editor/editor.h"
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"
#include "widgets/focus.h"
#include "widgets/menu_input.h"

const ButtonLayout kTitleButtons[kTitleButtonCount] = {
    {"GAME", 10, 230, 150, 255, kKivTitleButtonFace},
    {"MAP EDITOR", 10, 260, 150, 285, kKivTitleButtonFace},
    {"EXIT", 10, 290, 150, 315, kKivTitleButtonFace},
};

namespace {

constexpr int kFadeStraightToBlack = 255;
constexpr int kTitleFadeInSpeed = 5;

// Live for the whole run, like the datafiles they show.
Button title_buttons[kTitleButtonCount];

}  // namespace

void create_title_buttons() {
  for (int i = 0; i < kTitleButtonCount; ++i) {
    const ButtonLayout& b = kTitleButtons[i];
    title_buttons[i] = Button(b.caption, b.x1, b.y1, b.x2, b.y2, kTitleShadow, kTitleHighlight,
                              kiv_bitmap(b.face));
  }
}

void draw_title_screen() {
  show_mouse(NULL);
  paced_fade_out(kFadeStraightToBlack);
  blit(kiv_bitmap(kKivTitlePicture), screen, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
  for (Button& b : title_buttons) b.draw();
  PointerHidden hidden;
  paced_fade_in(kiv_palette(kKivTitlePalette), kTitleFadeInSpeed);
}

namespace {

// A screen run from the title, the title shown again after it with a new
// tune; an ESC pressed there does not leave the title too.
void run_from_title(void (*run_screen)(), bool& escape_seen_up, MenuFocus& focus) {
  stop_midi();
  run_sub_screen(run_screen);
  draw_title_screen();
  play_random_tune();
  escape_seen_up = false;
  resume_focus(focus);
}

}  // namespace

void run_title_screen() {
  Button* const focus_order[] = {&title_buttons[kTitleGame], &title_buttons[kTitleMapEditor],
                                 &title_buttons[kTitleExit]};
  MenuFocus focus;
  start_focus(focus, focus_order, kTitleButtonCount);
  bool escape_seen_up = false;
  for (;;) {
    // No wait for release: a held F10 writes the picture on every pass.
    if (key[KEY_F10]) save_screenshot("editor.pcx");
    const int pressed = focus_pass(focus);
    auto chosen = [pressed](int b) { return pressed == b || title_buttons[b].poll(); };
    if (chosen(kTitleGame)) {
      run_from_title(run_game_menu, escape_seen_up, focus);
    } else if (chosen(kTitleMapEditor)) {
      run_from_title(run_editor, escape_seen_up, focus);
    } else if (chosen(kTitleExit) || menu_back_pressed(escape_seen_up)) {
      break;
    }
    waiting_pass();
  }
}
