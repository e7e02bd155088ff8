// Kiv-Edit's lasting state and the plain rules behind its commands and dialogs.
#include "editor/editor_state.h"

#include "resources/resources.h"
#include "shell/shell.h"

// Keeps the editor's settings and the working map, and the rules that change them. Nothing here
// draws, so a caller that changes the map or the name repaints what shows it. The dialogs keep
// plain numbers, a replace choice or a preference row, and pass them here to be stepped, wrapped
// and turned into tile codes or record fields.
EditorState editor;
MapRecord editor_map;

namespace {

constexpr int kDotValueStep = 5;
constexpr int kDotValueMax = 200;
constexpr int kPowerValueStep = 10;
constexpr int kPowerValueMax = 2000;
// Rows count from 0 and kinds from 1, so this takes in the row of kind kLastDotKind itself.
bool is_dot_row(int row) { return row < kLastDotKind; }

}  // namespace

int next_tile_set(int set) { return set + 1 >= kTileSetCount ? 0 : set + 1; }
int previous_tile_set(int set) { return set - 1 < 0 ? kTileSetCount - 1 : set - 1; }

// Set 2 at x = 50 gives 200 + 50 / 22 = 202. The range is not checked: an x below 22 gives cell 0,
// which is no palette cell.
int palette_pick_code(int set, int x) { return set * 100 + x / kPaletteCellWidth; }

void paint_cell(MapRecord& map, int column, int row, int target, bool shift_held) {
  map.tiles[column][row] = static_cast<int16_t>(shift_held ? kBlankFloor : target);
}

void set_map_name_from_path(const char* path) {
  // A path without a separator is taken whole; one that ends in a separator gives an empty name.
  const char* name = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') name = p + 1;
  }
  copy_text(editor.map_name, sizeof editor.map_name, name);
}

const int replace_choices[kReplaceChoices] = {1,   101, 201, 301, 401, 501,
                                              601, 701, 702, 703, 704, 713};

int next_replace_choice(int choice) { return choice + 1 >= kReplaceChoices ? 0 : choice + 1; }
int previous_replace_choice(int choice) {
  return choice - 1 < 0 ? kReplaceChoices - 1 : choice - 1;
}

void replace_tiles(MapRecord& map, int old_choice, int new_choice) {
  const int old_code = replace_choices[old_choice];
  const int new_code = replace_choices[new_choice];
  const int old_set = tile_set(old_code);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      int16_t& tile = map.tiles[x][y];
      // A wall kind stands for every piece of its set.
      if (tile_set(tile) == old_set && old_set <= kLastWallSet) tile = static_cast<int16_t>(old_code);
      // Pieces of a chosen wall set already hold old_code by now; in other sets only the exact
      // code matches.
      if (tile == old_code) tile = static_cast<int16_t>(new_code);
    }
  }
}

int preference_step(int row) {
  if (row == kMonsterRow) return 1;
  return is_dot_row(row) ? kDotValueStep : kPowerValueStep;
}

// The result refers into the map, so writing to it edits the record. The row is not checked.
int16_t& preference_value(MapRecord& map, int row) {
  if (row == kMonsterRow) return map.monster_count;
  return map.item_values[row];
}

void correct_preference_values(MapRecord& map) {
  for (int row = 0; row < kItemKinds; ++row) {
    int16_t& value = map.item_values[row];
    const int max = is_dot_row(row) ? kDotValueMax : kPowerValueMax;
    // A value raised to the maximum here passes the next test unchanged. On a dot row, 0 stepped
    // down is -5 and becomes 200, while 200 stepped up is 205 and becomes 0.
    if (value < 0) value = static_cast<int16_t>(max);
    if (value > max) value = 0;
  }
  if (map.monster_count <= 0) {
    map.monster_count = kMaxMonsters;
  } else if (map.monster_count > kMaxMonsters) {
    map.monster_count = 1;
  }
}

void step_preference(MapRecord& map, int row, int direction) {
  int16_t& value = preference_value(map, row);
  // The sum is kept as a 16-bit word, as the record stores it.
  value = static_cast<int16_t>(value + direction * preference_step(row));
  // This corrects all the rows, not just the one stepped.
  correct_preference_values(map);
}
