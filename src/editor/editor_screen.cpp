// The editor screen: the maze view, the right panel with its buttons and name
// box, and the tile palette strip with the selection preview.
#include "editor/editor_screen.h"

#include "editor/editor_state.h"
#include "resources/resources.h"
#include "shell/game_clock.h"
#include "shell/shell.h"
#include "widgets/button.h"
#include "widgets/maze_tiles.h"

// Sets up and paints the editor's page and repaints its parts when the shared editor state
// changes. build_editor_screen makes the buttons, paints the panel, starts a fresh map and draws
// the palette strip, so it must run before the editor loop polls editor_buttons. The maze is
// composed from editor_map in maze_buffer and then copied to the screen, while the palette, the
// preview and the name box are drawn straight onto it. The drawing reads the tile selections, the
// current set and the grid and pretty switches from editor.
const ButtonLayout kEditorButtons[kEditorButtonCount] = {
    {"N E W", 480, 10, 600, 35, kKivButtonFace},
    {"S A V E", 480, 40, 600, 65, kKivButtonFace},
    {"O P E N", 480, 70, 600, 95, kKivButtonFace},
    {"E X I T", 480, 100, 600, 125, kKivButtonFace},
    {nullptr, 480, 150, 600, 175, kKivButtonFace},
    {nullptr, 480, 180, 600, 205, kKivButtonFace},
    {"Preferences", 480, 220, 600, 245, kKivButtonFace},
    {"Replace", 480, 255, 600, 280, kKivButtonFace},
    {nullptr, 1, 455, 20, 465, kKivArrowUpSmall},
    {nullptr, 1, 466, 20, 476, kKivArrowDownSmall},
};

EditorButtons editor_buttons;

namespace {

constexpr int kMazeEdge = 440;        // last pixel row and column of the maze area
constexpr int kPaletteLabelY = 445;
constexpr int kPreviewLeftX = 395;
constexpr int kPreviewRightX = 418;
constexpr int kNameBoxX1 = 445, kNameBoxY1 = 440, kNameBoxX2 = 635, kNameBoxY2 = 455;
constexpr int kFooterX = 541;

// Colour of a palette cell's frame: left selection over right, none for other sets.
int palette_frame_color(int code) {
  // A tile chosen for both buttons gets the left colour. The 0 returned for the others still
  // matters: draw_palette draws it over the frame of a cell that has just lost its selection.
  if (editor.left_tile == code) return kGridColor;
  if (editor.right_tile == code) return kTextColor;
  return 0;
}

void draw_grid() {
  // Starts at 1 because compose_maze draws the lines at 0 itself, whether the grid is on or not.
  for (int k = 1; k <= kMazeTiles; ++k) {
    const int v = kTileSize * k;
    vline(maze_buffer, v, 0, kMazeEdge, kGridColor);
    hline(maze_buffer, 0, v, kMazeEdge, kGridColor);
  }
}

void draw_selection_preview() {
  draw_tile(screen, editor.left_tile, kPreviewLeftX, kPaletteTop);
  draw_tile(screen, editor.right_tile, kPreviewRightX, kPaletteTop);
  textout_ex(screen, font, "L:", 397, kPaletteLabelY, kTextColor, 0);
  textout_ex(screen, font, "R:", 420, kPaletteLabelY, kTextColor, 0);
  rect(screen, 394, 454, 416, 476, kGridColor);
  rect(screen, 417, 454, 439, 476, kTextColor);
}

}  // namespace

const char* grid_caption(int grid_on) { return grid_on ? "Grid On" : "Grid off"; }
const char* pretty_caption(int pretty_on) { return pretty_on ? "Pretty On" : "Pretty off"; }

// The blank cell also covers what was there before, such as the previous set's tile in the palette
// strip.
void draw_tile(BITMAP* bmp, int code, int x, int y) {
  BITMAP* picture = tile_bitmap(code);
  if (picture) {
    copy_part(picture, 0, 0, bmp, x, y, kTileSize, kTileSize);
  } else {
    // A code naming no picture of its set shows as a blank cell.
    rectfill(bmp, x, y, x + kTileSize - 1, y + kTileSize - 1, 0);
  }
}

void build_editor_screen() {
  show_mouse(nullptr);
  clear(screen);
  use_dialog_colours();
  paced_fade_in(kiv_palette(kKivGamePalette), 10);

  EditorButtons& b = editor_buttons;
  b.new_map = make_button(kEditorButtons[kEditorNew]);
  b.save = make_button(kEditorButtons[kEditorSave]);
  b.open = make_button(kEditorButtons[kEditorOpen]);
  b.exit = make_button(kEditorButtons[kEditorExit]);
  b.grid = make_button(kEditorButtons[kEditorGrid]);
  // Two buttons have no caption in the table; theirs follow switches that outlast a visit to the
  // editor, so they are set each time the buttons are made.
  b.grid.set_caption(grid_caption(editor.grid_on));
  b.pretty = make_button(kEditorButtons[kEditorPretty]);
  b.pretty.set_caption(pretty_caption(editor.pretty_on));
  b.preferences = make_button(kEditorButtons[kEditorPreferences]);
  b.replace = make_button(kEditorButtons[kEditorReplace]);
  b.next_set = make_button(kEditorButtons[kEditorNextSet]);
  b.previous_set = make_button(kEditorButtons[kEditorPreviousSet]);

  // The right panel, its pattern anchored at the screen origin.
  fill_with_pattern(screen, 442, 0, 640, 480, kiv_bitmap(kKivEditorPattern));

  vline(screen, 441, 0, 480, kFrameColor);
  hline(screen, 0, 441, 441, kFrameColor);
  vline(screen, 0, 442, 480, kFrameColor);
  hline(screen, 0, 479, 640, kFrameColor);
  hline(screen, 442, 0, 640, kFrameColor);
  vline(screen, 639, 0, 480, kFrameColor);
  vline(screen, 442, 0, 480, kShadowColor);

  // The footer: the editor's name and version, and its makers.
  textout_centre_ex(screen, font, "Kiv-Edit v1.12", kFooterX, 460, kTextColor, -1);
  textout_centre_ex(screen, font, "Gloomhaunt developers", kFooterX, 469, kFrameColor, -1);

  // Must follow the pattern fill, which would cover the name box. Each entry to the editor
  // therefore begins with a reset map.
  new_map();

  show_mouse(screen);
  b.new_map.draw();
  b.save.draw();
  b.open.draw();
  b.exit.draw();
  b.next_set.draw();
  b.previous_set.draw();
  b.pretty.draw();
  b.grid.draw();
  b.preferences.draw();
  b.replace.draw();

  draw_palette();
}

void new_map() {
  reset_map(editor_map);
  copy_text(editor.map_name, sizeof editor.map_name, "Untitled.map");
  draw_name_box();
  PointerHidden hidden;
  compose_maze();
}

// Does not hide the pointer itself, unlike draw_palette and draw_name_box: the caller holds a
// PointerHidden around it.
void compose_maze() {
  clear_to_color(maze_buffer, 0);
  // Works on editor_map itself, not on a copy, and comes before the corners and tiles are read so
  // that both match the shaped walls.
  if (editor.pretty_on) apply_wall_shapes(editor_map);
  uint8_t corners[kMazeTiles][kMazeTiles];
  find_closed_wall_corners(editor_map, corners);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int code = editor_map.tiles[x][y];
      draw_tile(maze_buffer, code, kTileSize * x, kTileSize * y);
      // Goes after the tile, whose picture would otherwise cover the filled corners.
      fill_closed_wall_corners(maze_buffer, code, corners[x][y], kTileSize * x, kTileSize * y);
    }
  }
  if (editor.grid_on) draw_grid();
  // These edges belong to the buffer because the copy below would wipe them if they were drawn
  // only on the screen.
  vline(maze_buffer, 0, 0, kMazeBufferSize, kFrameColor);
  hline(maze_buffer, 0, 0, kMazeBufferSize, kFrameColor);
  blit(maze_buffer, screen, 0, 0, 0, 0, kMazeBufferSize, kMazeBufferSize);
}

void draw_palette() {
  PointerHidden hidden;
  textprintf_ex(screen, font, 2, kPaletteLabelY, kTextColor, 0, "%d", editor.current_set);
  for (int i = 1; i <= kPaletteCells; ++i) {
    const int c = kPaletteCellWidth * i;
    // Cells count from 1, so cell 7 of set 3 has code 307.
    const int code = editor.current_set * 100 + i;
    rect(screen, c - 1, kPaletteFrameTop, c + kTileSize, kPaletteFrameBottom, palette_frame_color(code));
    textprintf_ex(screen, font, c + 3, kPaletteLabelY, kTextColor, 0, "%2d", i);
    draw_tile(screen, code, c, kPaletteTop);
  }
  draw_selection_preview();
}

void draw_name_box() {
  PointerHidden hidden;
  // The copy spans 190 by 15 pixels and ends at column 634, row 454; the frame, whose corners are
  // inclusive, covers column 635 and row 455.
  blit(kiv_bitmap(kKivButtonFace), screen, 0, 0, kNameBoxX1, kNameBoxY1,
       kNameBoxX2 - kNameBoxX1, kNameBoxY2 - kNameBoxY1);
  rect(screen, kNameBoxX1, kNameBoxY1, kNameBoxX2, kNameBoxY2, kFrameColor);
  // Only the displayed copy is cut to the box; editor.map_name keeps its full length.
  char shown[kMapNameShown + 1];
  copy_text(shown, sizeof shown, editor.map_name);
  textout_ex(screen, font, shown, 450, 444, kTextColor, -1);
}
