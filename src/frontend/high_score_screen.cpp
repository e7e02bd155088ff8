// A finished game's way into the table: insertion, the name-entry box and the
// high-score screen with Exit and Reset.
#include "frontend/high_score_screen.h"

#include <allegro.h>

#include "frontend/high_score_table.h"
#include "platform/platform.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "shell/sound_cues.h"
#include "widgets/button.h"

namespace {

constexpr int kNameField = sizeof(HighScoreEntry::name);

constexpr int kFieldColor = kFloorColor;

// The name-entry box, drawn over whatever the screen shows.
constexpr int kBoxX1 = 100, kBoxY1 = 150, kBoxX2 = 340, kBoxY2 = 280;
constexpr int kFieldX1 = 150, kFieldY1 = 200, kFieldX2 = 290, kFieldY2 = 240;
constexpr int kNameX = 155, kNameY = 212;

// The table's rows.
constexpr int kFirstRowY = 80;
constexpr int kRowHeight = 20;
constexpr int kPlaceX = 55;
constexpr int kScoreX = 380;
constexpr int kLevelX = 460;

}  // namespace

void insert_high_score(int score, int level) {
  if (!high_score_qualifies(high_scores, score)) return;
  if (settings.sound_on) play_cue(kCueHighScore);
  int place = place_high_score(high_scores, score, level);
  enter_high_score_name();
  // Taken before the screen paints: its rows are formatted in the same buffer.
  copy_text(high_scores.entries[place].name, kNameField, path_buffer);
  // On disk at once: a game killed or logged out of later keeps this score.
  save_high_scores();
  run_high_score_screen();
}

void enter_high_score_name() {
  show_mouse(nullptr);
  fill_with_pattern(screen, kBoxX1, kBoxY1, kBoxX2, kBoxY2, kiv_bitmap(kKivMenuPattern));
  rect(screen, kBoxX1, kBoxY1, kBoxX2, kBoxY2, kFrameColor);
  textout_centre_ex(screen, kiv_font(kKivHeadingFont), "You got high score", 210, 160, kTextColor,
                    -1);
  rectfill(screen, kFieldX1, kFieldY1, kFieldX2, kFieldY2, kFieldColor);
  rect(screen, kFieldX1, kFieldY1, kFieldX2, kFieldY2, kFrameColor);

  // The name is typed into the path buffer; text in the field paints its cells black.
  char* name = path_buffer;
  name[0] = '\0';
  clear_keybuf();
  FONT* text_font = kiv_font(kKivTextFont);
  textout_ex(screen, text_font, "_", kNameX, kNameY, kTextColor, kFieldColor);

  for (;;) {
    while (!keypressed() && !quit_requested()) yield_pass();
    // Asked to end: the name stands as typed so far, so the score is kept.
    if (quit_requested()) break;
    int character = readkey() & 0xff;
    // BACKSPACE and ENTER are read from the key states, not from the character.
    NameKey result = edit_high_score_name(name, kPathBufferSize, character, key[KEY_BACKSPACE] != 0,
                                          key[KEY_ENTER] != 0);
    if (result == kNameDone) break;
    // The key click sounds even with sound switched off.
    if (result == kNameAppended || result == kNameErased) play_cue(kCueKeyClick);
    if (result == kNameErased)
      rectfill(screen, kFieldX1 + 1, kFieldY1 + 1, kFieldX2 - 1, kFieldY2 - 1, kFieldColor);
    textout_ex(screen, text_font, name, kNameX, kNameY, kTextColor, kFieldColor);
    textout_ex(screen, text_font, "_", kNameX + text_length(text_font, name), kNameY, kTextColor,
               kFieldColor);
  }
}

void draw_high_score_table() {
  show_mouse(nullptr);
  clear_to_color(screen, 0);
  fill_with_pattern(screen, 0, 0, SCREEN_W, SCREEN_H, kiv_bitmap(kKivMenuPattern));
  rect(screen, 0, 0, SCREEN_W - 1, SCREEN_H - 1, kFrameColor);
  textout_centre_ex(screen, kiv_font(kKivHeadingFont), "H I G H   S C O R E S", SCREEN_W / 2, 20,
                    kTextColor, -1);
  FONT* text_font = kiv_font(kKivTextFont);
  textout_ex(screen, text_font, "Name", 150, 60, kTextColor, -1);
  textout_ex(screen, text_font, "Score", 380, 60, kTextColor, -1);
  textout_ex(screen, text_font, "Level", 450, 60, kTextColor, -1);
  for (int i = 0; i < kHighScoreCount; ++i) {
    const HighScoreEntry& entry = high_scores.entries[i];
    int y = kFirstRowY + kRowHeight * i;
    textout_ex(screen, text_font, format_place_and_name(i + 1, entry.name), kPlaceX, y, kTextColor,
               -1);
    textout_ex(screen, text_font, format_score(entry.score), kScoreX, y, kTextColor, -1);
    textout_ex(screen, text_font, format_level(entry.level), kLevelX, y, kTextColor, -1);
  }
  show_mouse(screen);
}

void run_high_score_screen() {
  play_random_tune();
  Button exit_button = make_button("E x i t", 100, 420, 300, 450, kKivButtonFace);
  Button reset_button = make_button("R e s e t", 340, 420, 540, 450, kKivButtonFace);
  draw_high_score_table();
  exit_button.draw();
  reset_button.draw();

  bool escape_seen_up = false;
  for (;;) {
    if (exit_button.poll()) break;
    if (reset_button.poll()) {
      // At once and without a question, on disk as well.
      reset_high_scores();
      save_high_scores();
      draw_high_score_table();
      exit_button.draw();
      reset_button.draw();
    } else if (escape_pressed(escape_seen_up)) {
      break;
    }
    yield_pass();
  }
  stop_midi();
}
