// The editor screen: NEW, the palette strip's frames, the grid and border lines,
// the walls drawn as the game draws them.
#include <cstring>

#include "editor/editor_screen.h"
#include "editor_fixture.h"

namespace {

constexpr int kLeftColor = 13;
constexpr int kRightColor = 15;

// Colour of the top edge of palette cell i's frame.
int palette_frame_at(int i) { return getpixel(screen, 22 * i + 5, 454); }

}  // namespace

TEST_F(EditorTest, NewBlanksTheTilesAndKeepsTheHeaderPositions) {
  for (auto& column : editor_map.tiles)
    for (auto& tile : column) tile = 305;
  editor_map.home_x = 4;
  editor_map.home_y = 5;
  editor_map.start_x = 6;
  editor_map.start_y = 7;
  editor_map.dot_count = 99;
  editor_map.monster_count = 17;
  for (auto& value : editor_map.item_values) value = 1234;
  copy_text(editor.map_name, sizeof editor.map_name, "castle.map");
  editor.current_set = 4;
  editor.left_tile = 402;

  new_map();

  for (auto& column : editor_map.tiles)
    for (auto& tile : column) ASSERT_EQ(tile, kBlankFloor);
  const int16_t values[kItemKinds] = {20, 20, 20, 20, 200, 200, 200, 200};
  EXPECT_EQ(0, std::memcmp(values, editor_map.item_values, sizeof values));
  EXPECT_EQ(editor_map.monster_count, 3);
  EXPECT_EQ(editor_map.home_x, 4);
  EXPECT_EQ(editor_map.home_y, 5);
  EXPECT_EQ(editor_map.start_x, 6);
  EXPECT_EQ(editor_map.start_y, 7);
  EXPECT_EQ(editor_map.dot_count, 99);
  EXPECT_STREQ(editor.map_name, "Untitled.map");
  // Pretty is on: blank floor is no wall, so nothing is reshaped.
  EXPECT_EQ(getpixel(screen, 30, 30), stand_in_tile_color(7, 13));
  EXPECT_EQ(editor.current_set, 4);
  EXPECT_EQ(editor.left_tile, 402);
}

TEST_F(EditorTest, PaletteFramesTheSelectionsOfTheShownSet) {
  editor.current_set = 2;
  editor.left_tile = 205;
  editor.right_tile = 209;
  draw_palette();
  EXPECT_EQ(palette_frame_at(5), kLeftColor);
  EXPECT_EQ(palette_frame_at(9), kRightColor);
  EXPECT_EQ(palette_frame_at(1), 0);
  EXPECT_EQ(getpixel(screen, 22 * 5, 455), stand_in_tile_color(2, 5));

  // Both on one tile: the left colour wins.
  editor.right_tile = 205;
  draw_palette();
  EXPECT_EQ(palette_frame_at(5), kLeftColor);
  EXPECT_EQ(palette_frame_at(9), 0) << "an old frame is erased";

  // Selections from another set frame nothing, but the preview shows them.
  editor.left_tile = 305;
  editor.right_tile = 716;
  draw_palette();
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(palette_frame_at(i), 0) << "cell " << i;
  EXPECT_EQ(getpixel(screen, 395, 455), stand_in_tile_color(3, 5));
  EXPECT_EQ(getpixel(screen, 418, 455), stand_in_tile_color(7, 16));
  EXPECT_EQ(getpixel(screen, 394, 460), kLeftColor);
  EXPECT_EQ(getpixel(screen, 439, 460), kRightColor);
}

TEST_F(EditorTest, GridAndBorderOnTheLastPixelColumnAndRow) {
  for (int grid : {-1, 0}) {
    editor.grid_on = grid;
    compose_maze();
    const int line = grid ? 13 : 0;
    for (int v = 1; v <= 440; ++v) {
      ASSERT_EQ(getpixel(screen, 440, v), line) << "grid " << grid << " column 440, y " << v;
      ASSERT_EQ(getpixel(screen, v, 440), line) << "grid " << grid << " row 440, x " << v;
    }
    // Where column and row 440 meet the border lines.
    EXPECT_EQ(getpixel(screen, 440, 0), 142);
    EXPECT_EQ(getpixel(screen, 0, 440), 142);
    EXPECT_EQ(getpixel(screen, 20, 30), grid ? 13 : stand_in_tile_color(7, 13));
  }
}

TEST_F(EditorTest, CodesWithoutAPictureDrawAsBlankCells) {
  editor.pretty_on = 0;
  editor.grid_on = 0;
  editor_map.tiles[1][1] = 717;   // past the last object of set 7
  editor_map.tiles[2][1] = 850;   // no ninth set
  editor_map.tiles[3][1] = -205;  // negative index
  compose_maze();
  for (int x : {1, 2, 3}) EXPECT_EQ(getpixel(screen, 20 * x + 10, 30), 0) << "column " << x;
  EXPECT_EQ(getpixel(screen, 90, 30), stand_in_tile_color(7, 13));
}

// The maze view closes the corners inside a wall block with the style's solid
// wall (object 0) just as the playfield does; runs show their pieces alone.
// With Pretty off the codes are drawn as they stand, as the game would draw
// them: shaped blocks are solid, walls that do not join stay apart.
TEST_F(EditorTest, BlocksAreSolidWallAndRunsTheirPiecesWhateverPrettySays) {
  const int solid = stand_in_tile_color(1, 0);
  auto solid_pixels = [&](int x0, int y0, int x1, int y1) {  // tiles, inclusive
    int n = 0;
    for (int y = y0 * 20; y < (y1 + 1) * 20; ++y)
      for (int x = x0 * 20; x < (x1 + 1) * 20; ++x) n += getpixel(screen, x, y) == solid;
    return n;
  };
  editor.grid_on = 0;
  for (int x = 2; x <= 3; ++x)
    for (int y = 2; y <= 3; ++y) editor_map.tiles[x][y] = 101;  // a 2x2 block
  for (int x = 6; x <= 9; ++x) editor_map.tiles[x][2] = 101;    // a run
  for (int pretty : {-1, 0}) {
    SCOPED_TRACE(pretty);
    editor.pretty_on = pretty;
    compose_maze();
    for (int x : {59, 60})
      for (int y : {59, 60}) EXPECT_EQ(getpixel(screen, x, y), solid) << x << "," << y;
    EXPECT_EQ(getpixel(screen, 50, 50), stand_in_tile_color(1, 3));  // the block's pieces
    EXPECT_EQ(getpixel(screen, 70, 70), stand_in_tile_color(1, 5));
    EXPECT_EQ(solid_pixels(6, 2, 9, 2), 0);
    EXPECT_EQ(getpixel(screen, 150, 50), stand_in_tile_color(1, 2));
  }
  // Painted with Pretty off: four pieces that do not join each other.
  for (int x = 12; x <= 13; ++x)
    for (int y = 12; y <= 13; ++y) editor_map.tiles[x][y] = 115;
  compose_maze();
  EXPECT_EQ(solid_pixels(12, 12, 13, 13), 0);
  EXPECT_EQ(getpixel(screen, 260, 260), stand_in_tile_color(1, 15));
}
