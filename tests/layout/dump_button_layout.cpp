// Writes the buttons' rectangles of every screen as shell variables, from
// the screens' own tables, for the end-to-end tests: a moved button moves
// for the tests too. Usage: dump_button_layout OUTPUT-FILE
#include <cstdio>

#include "editor/editor_dialogs.h"
#include "editor/editor_screen.h"
#include "app/game_menu.h"
#include "frontend/high_score_screen.h"
#include "frontend/options_screen.h"
#include "app/title_screen.h"

namespace {

// The tests' name of each row of a table, in the table's order.
template <int N>
bool write_table(std::FILE* out, const char* screen_name, const ButtonLayout (&table)[N],
                 const char* const (&names)[N]) {
  // Both array parameters share N, so a table and a name list of different lengths do not compile.
  // Row i is paired with name i by position alone.
  for (int i = 0; i < N; ++i) {
    const ButtonLayout& b = table[i];
    // A row of 10, 20, 110, 40 named EXIT under TITLE becomes TITLE_EXIT="10 20 110 40"; the
    // quotes keep the four numbers in one shell variable.
    if (std::fprintf(out, "%s_%s=\"%d %d %d %d\"\n", screen_name, names[i], b.x1, b.y1, b.x2,
                     b.y2) < 0)
      return false;
  }
  return true;
}

// The order must follow the screen's table: two names swapped still compile but give each other's
// rectangles. A list shorter than its count also compiles, leaving null pointers at its end, so a
// new button needs its name here.
constexpr const char* kTitleNames[kTitleButtonCount] = {"GAME", "MAP_EDITOR", "EXIT"};
constexpr const char* kMenuNames[kMenuButtonCount] = {
    "START_GAME", "CUSTOM_GAME", "OPTIONS", "HIGH_SCORES", "CREDITS", "PREVIOUS_MENU"};
constexpr const char* kOptionsNames[kOptionsButtonCount] = {
    "EXIT",         "SOUND_SWITCH", "MUSIC_SWITCH", "SOUND_DOWN", "SOUND_VOLUME", "SOUND_UP",
    "MUSIC_DOWN",   "MUSIC_VOLUME", "MUSIC_UP",     "EASIER",     "DIFFICULTY",   "HARDER"};
constexpr const char* kScoresNames[kScoresButtonCount] = {"EXIT", "RESET"};
constexpr const char* kEditorNames[kEditorButtonCount] = {
    "NEW",         "SAVE",    "OPEN",     "EXIT",        "GRID",
    "PRETTY",      "PREFERENCES", "REPLACE", "NEXT_SET", "PREVIOUS_SET"};
// The table names buttons of the first row; main writes the row spacing beside them, for working
// out further rows.
constexpr const char* kPreferencesNames[kPreferencesButtonCount] = {"EXIT", "DEFAULT", "FIRST_UP",
                                                                    "FIRST_DOWN"};
constexpr const char* kReplaceNames[kReplaceButtonCount] = {"OK",     "CANCEL",   "OLD_UP",
                                                            "OLD_DOWN", "NEW_UP", "NEW_DOWN"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dump_button_layout OUTPUT-FILE\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  // The chain stops at the first failed write. The opening # makes the line a comment to the
  // shell.
  bool ok = std::fprintf(out, "# Made by dump_button_layout from the screens' tables: \"x1 y1 x2 y2\".\n") >= 0 &&
            write_table(out, "TITLE", kTitleButtons, kTitleNames) &&
            write_table(out, "MENU", kMenuButtons, kMenuNames) &&
            write_table(out, "OPTIONS", kOptionsButtons, kOptionsNames) &&
            write_table(out, "SCORES", kScoresButtons, kScoresNames) &&
            write_table(out, "EDITOR", kEditorButtons, kEditorNames) &&
            write_table(out, "PREFERENCES", kPreferencesButtons, kPreferencesNames) &&
            std::fprintf(out, "PREFERENCES_ROW_SPACING=%d\n", kPreferenceRowSpacing) >= 0 &&
            write_table(out, "REPLACE", kReplaceButtons, kReplaceNames);
  // Output is buffered, so a full disk may show only when closing flushes it; the close therefore
  // runs even after a failed write and can still clear ok.
  if (std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "dump_button_layout: cannot write %s\n", argv[1]);
    // A partial file would leave some variables unset for whatever reads it.
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
