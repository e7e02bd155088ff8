// Kiv-Edit's lasting state and the editing rules it applies to the working copy.
// The state outlives the editor screen: leaving and entering again keeps the
// current set, both selections and both switches; only the map is reset.
#pragma once

#include "maze/map_record.h"
#include "shell/shell.h"

// The name box shows 19 characters; the name itself is kept whole, so the
// next SAVE offers the very file that was opened or saved.
constexpr int kMapNameShown = 19;

struct EditorState {
  int current_set = 0;    // tile set shown in the palette strip, 0 to 7
  int left_tile = 1;      // code the left mouse button paints
  int right_tile = 1;     // code the right mouse button paints
  int pretty_on = -1;     // reshape the walls before every composition
  int grid_on = -1;       // draw grid lines over the maze
  char map_name[kPathBufferSize] = "";  // file-name part of the last file; the name box shows its start
};
extern EditorState editor;

// The map being edited. Custom Game reads its chosen file into it too.
extern MapRecord editor_map;

// The palette set after "next set" and "previous set": both wrap round the eight sets.
int next_tile_set(int set);
int previous_tile_set(int set);

// The palette strip: cells 1 to kPaletteCells, a tile each, kPaletteCellWidth
// pixels apart, framed one pixel round the tile.
constexpr int kPaletteCells = 16;
constexpr int kPaletteCellWidth = 22;
constexpr int kPaletteTop = 455;
constexpr int kPaletteFrameTop = kPaletteTop - 1;
constexpr int kPaletteFrameBottom = kPaletteTop + kTileSize;
constexpr int kPaletteLeft = kPaletteCellWidth - 1;                           // first frame's left
constexpr int kPaletteRight = kPaletteCells * kPaletteCellWidth + kTileSize;  // last frame's right

// The code a palette pick selects with the pointer at screen column x.
int palette_pick_code(int set, int x);

// One step of a painting stroke: the cell takes the paint target's code, or
// blank floor while SHIFT is held.
void paint_cell(MapRecord& map, int column, int row, int target, bool shift_held);

// Sets map_name to the file-name part of a path (after the last slash or
// backslash), whole.
void set_map_name_from_path(const char* path);

// Replace: the twelve kinds the dialog offers, and the rule it applies.
constexpr int kReplaceChoices = 12;
extern const int replace_choices[kReplaceChoices];
int next_replace_choice(int choice);
int previous_replace_choice(int choice);
// Every tile of the old kind becomes the new kind; a wall kind takes in its whole set.
void replace_tiles(MapRecord& map, int old_choice, int new_choice);

// Preferences: rows 0 to 7 are the item values of kinds 1 to 8, row 8 the monster count.
constexpr int kPreferenceRows = 9;
constexpr int kMonsterRow = 8;
// The step a row's arrows add or take away.
int preference_step(int row);
// The value a row shows (a word of the record).
int16_t& preference_value(MapRecord& map, int row);
// Brings every row back into its range, wrapping to the other end.
void correct_preference_values(MapRecord& map);
// One click of a row's arrow (+1 up, -1 down), wrapped at once.
void step_preference(MapRecord& map, int row, int direction);
