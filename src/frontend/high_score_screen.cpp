// A finished game's way into the table: insertion, the name-entry box and the
// high-score screen with Exit and Reset.
#include "frontend/high_score_screen.h"

#include <allegro.h>

#include <cstring>
#include <string>

#include "editor/map_files.h"
#include "platform/platform.h"
#include "records/high_score_table.h"
#include "records/recorded_games.h"
#include "resources/resources.h"
#include "resources/sound_cues.h"
#include "shell/shell.h"
#include "widgets/button.h"
#include "widgets/focus.h"
#include "widgets/menu_input.h"

const ButtonLayout kScoresButtons[kScoresButtonCount] = {
    {"E x i t", 100, 420, 300, 450, kKivButtonFace},
    {"R e s e t", 340, 420, 540, 450, kKivButtonFace},
};

std::string (*watch_kept_game)(const char* path) = nullptr;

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
constexpr int kRowsX1 = kPlaceX, kRowsX2 = 540;

// The row under the pointer, or -1.
int row_at_pointer() {
  if (mouse_x < kRowsX1 || mouse_x >= kRowsX2 || mouse_y < kFirstRowY) return -1;
  const int row = (mouse_y - kFirstRowY) / kRowHeight;
  return row < kHighScoreCount ? row : -1;
}

// A row whose game was kept is watched when clicked; true when it was.
bool watch_row(int place) {
  const HighScoreEntry& entry = high_scores.entries[place];
  const std::string file = kept_game_file(entry.score, entry.level, entry.name);
  if (!file_present(file.c_str())) return false;
  if (!watch_kept_game) return false;
  const std::string why = watch_kept_game(file.c_str());
  if (!why.empty())
    ask_user("Cannot watch this game:", why.c_str(), nullptr, "OK", nullptr, kAlertOkKey, 0);
  return true;
}

// The moves of the name entry: the arrows, and a device's press and back
// (input that is no key; the keyboard's Return, Space and ESC type as ever).
bool name_move_for(const MenuKey& input, NameMove& move) {
  switch (input.action) {
    case kMenuUp: move = kNameTurnUp; return true;
    case kMenuDown: move = kNameTurnDown; return true;
    case kMenuRight: move = kNameMoveOn; return true;
    case kMenuLeft: move = kNameGoBack; return true;
    case kMenuPress: move = kNameMoveOn; return input.key == 0;
    case kMenuBack: move = kNameGoBack; return input.key == 0;
    default: return false;
  }
}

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
  keep_last_game_for_row(place);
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
  forget_menu_input();
  set_pad_keys(kPadKeysName);
  FONT* text_font = kiv_font(kKivTextFont);
  textout_ex(screen, text_font, "_", kNameX, kNameY, kTextColor, kFieldColor);

  // The arrows (and a pad) enter the name a letter at a time; while a letter
  // is turned, the cursor underlines it instead of following the name.
  // An arrow still held from play moves nothing until it is let go.
  bool turning = false;
  bool moves_armed = !menu_move_held();
  for (;;) {
    MenuKey input;
    while (!quit_requested()) {
      if (!menu_move_held()) moves_armed = true;
      if (read_menu_key(input)) break;
      yield_pass();
    }
    // Asked to end: the name stands as typed so far, so the score is kept.
    if (quit_requested()) break;
    const bool was_turning = turning;
    NameMove move;
    NameKey result;
    if (name_move_for(input, move)) {
      if (!moves_armed && is_menu_move(input.action)) continue;
      result = move_in_high_score_name(name, kPathBufferSize, turning, move);
    } else {
      // BACKSPACE and ENTER are read from the key states, not from the character.
      result = edit_high_score_name(name, kPathBufferSize, input.key & 0xff,
                                    key[KEY_BACKSPACE] != 0, key[KEY_ENTER] != 0);
      if (result == kNameAppended || result == kNameErased) turning = false;
    }
    if (result == kNameDone) break;
    // The key click sounds even with sound switched off.
    if (result == kNameAppended || result == kNameErased || result == kNameTurned)
      play_cue(kCueKeyClick);
    if (result == kNameErased || was_turning || turning)
      rectfill(screen, kFieldX1 + 1, kFieldY1 + 1, kFieldX2 - 1, kFieldY2 - 1, kFieldColor);
    textout_ex(screen, text_font, name, kNameX, kNameY, kTextColor, kFieldColor);
    if (turning) {
      const char* letter = name + strnlen(name, kPathBufferSize) - 1;
      const int last = text_length(text_font, name) - text_length(text_font, letter);
      textout_ex(screen, text_font, "_", kNameX + last, kNameY, kTextColor, -1);
    } else {
      textout_ex(screen, text_font, "_", kNameX + text_length(text_font, name), kNameY, kTextColor,
                 kFieldColor);
    }
  }
  set_pad_keys(kPadKeysMenus);
}

void draw_high_score_table() {
  PointerHidden hidden;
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
}

void run_high_score_screen() {
  play_random_tune();
  Button exit_button = make_button(kScoresButtons[kScoresExit]);
  Button reset_button = make_button(kScoresButtons[kScoresReset]);
  auto draw_screen = [&] {
    draw_high_score_table();
    exit_button.draw();
    reset_button.draw();
  };
  draw_screen();

  Button* const focus_order[] = {&exit_button, &reset_button};
  MenuFocus focus;
  start_focus(focus, focus_order, kScoresButtonCount);
  bool escape_seen_up = false;
  // A click on a row whose game was kept watches that game.
  int pressed_row = -1;
  bool button_was_down = (mouse_b & 1) != 0;
  for (;;) {
    const bool button_down = (mouse_b & 1) != 0;
    if (button_down && !button_was_down) pressed_row = row_at_pointer();
    const bool row_clicked = !button_down && button_was_down && pressed_row >= 0 && row_at_pointer() == pressed_row;
    button_was_down = button_down;
    if (row_clicked && watch_row(pressed_row)) {
      play_random_tune();
      draw_screen();
      escape_seen_up = false;
      resume_focus(focus);  // keys typed while watching were the game's
      continue;
    }
    const int pressed = focus_pass(focus);
    if (pressed == kScoresExit || exit_button.poll()) break;
    if (pressed == kScoresReset || reset_button.poll()) {
      // At once and without a question, on disk as well.
      reset_high_scores();
      save_high_scores(false);  // the player's reset is not undone by the old file
      drop_games_of_rows_gone();
      draw_screen();
    } else if (menu_back_pressed(escape_seen_up)) {
      break;
    }
    waiting_pass();
  }
  stop_midi();
}
