// The editor loop with a scripted mouse: painting strokes, palette picks, the set buttons.
#include "editor/editor.h"
#include "editor/editor_screen.h"
#include "widgets/button.h"
#include "editor_fixture.h"

namespace {

constexpr int kLeft = 1, kRight = 2, kBoth = 3;

}  // namespace

TEST_F(EditorTest, PaintingStrokeOnceACellShiftMidStrokeRightOverLeft) {
  editor.pretty_on = 0;  // keep the painted codes as they are
  editor.left_tile = 101;
  editor.right_tile = 205;
  std::vector<InputStep> s = {
      mouse_at(30, 30, kLeft),                  // cell (1, 1)
      with_shift(mouse_at(35, 38, kLeft)),      // same cell with SHIFT: not painted again
      mouse_at(50, 30, kLeft),                  // (2, 1) blank floor
  };
  add_check(s, [] { EXPECT_EQ(editor_map.tiles[2][1], kBlankFloor); });
  s.insert(s.end(), {
      without_shift(mouse_at(70, 30, kLeft)),   // SHIFT let go: (3, 1)
      mouse_at(55, 30, kLeft),                  // back to (2, 1): painted again
      mouse_at(55, 30, 0),
      mouse_at(30, 90, kBoth),                  // both buttons paint the right tile: (1, 4)
      mouse_at(50, 90, kRight),                 // (2, 4)
      mouse_at(50, 90, 0),
      mouse_at(0, 150, kLeft),                  // on the border: no stroke
      mouse_at(440, 150, kLeft),
      mouse_at(440, 150, 0),
  });
  add_click(s, kEditorButtons[kEditorExit]);
  editor_map.tiles[2][1] = 305;
  editor_map.tiles[0][7] = 305;
  script(s);
  run_editor();

  EXPECT_EQ(editor_map.tiles[1][1], 101);
  EXPECT_EQ(editor_map.tiles[2][1], 101);
  EXPECT_EQ(editor_map.tiles[3][1], 101);
  EXPECT_EQ(editor_map.tiles[1][4], 205);
  EXPECT_EQ(editor_map.tiles[2][4], 205);
  EXPECT_EQ(editor_map.tiles[0][7], kBlankFloor) << "the editor starts with NEW";
  EXPECT_EQ(editor_map.tiles[21][7], kBlankFloor);
  EXPECT_EQ(editor_map.tiles[0][0], kBlankFloor);
  EXPECT_STREQ(editor.map_name, "Untitled.map");
}

TEST_F(EditorTest, StrokeWithPrettyOnSavesShapedWalls) {
  editor.left_tile = 305;
  std::vector<InputStep> s = {mouse_at(30, 30, kLeft), mouse_at(50, 30, kLeft),
                              mouse_at(70, 30, kLeft), mouse_at(70, 30, 0)};
  add_click(s, kEditorButtons[kEditorExit]);
  script(s);
  run_editor();
  EXPECT_EQ(editor_map.tiles[1][1], 313);
  EXPECT_EQ(editor_map.tiles[2][1], 302);
  EXPECT_EQ(editor_map.tiles[3][1], 314);
}

TEST(PalettePick, PointerColumnToIndex) {
  const struct {
    int set, x, code;
  } cases[] = {{0, 22, 1}, {0, 43, 1}, {0, 44, 2}, {3, 65, 302}, {7, 352, 716}, {7, 371, 716}};
  for (const auto& c : cases) EXPECT_EQ(palette_pick_code(c.set, c.x), c.code) << c.x;
}

TEST_F(EditorTest, PalettePicksFollowThePointerAndSetsWrap) {
  editor.current_set = 7;
  std::vector<InputStep> s = {
      mouse_at(50, 460, kLeft),    // index 2 of set 7
      mouse_at(360, 460, kLeft),   // dragged to index 16
      mouse_at(360, 460, 0),
      mouse_at(100, 465, kRight),  // index 4 for the right button
      mouse_at(100, 465, 0),
      mouse_at(120, 465, kBoth),   // both held: the left tile
      mouse_at(120, 465, 0),
      mouse_at(380, 465, kLeft),   // right of the strip: nothing
      mouse_at(380, 465, 0),
  };
  add_click(s, kEditorButtons[kEditorNextSet]);  // next set: 7 becomes 0
  add_click(s, kEditorButtons[kEditorPreviousSet]);  // previous set: 0 becomes 7
  add_click(s, kEditorButtons[kEditorPreviousSet]);  // and 6
  add_click(s, kEditorButtons[kEditorExit]);
  script(s);
  run_editor();
  EXPECT_EQ(editor.left_tile, 705);
  EXPECT_EQ(editor.right_tile, 704);
  EXPECT_EQ(editor.current_set, 6);
}

TEST_F(EditorTest, StateOutlivesTheScreen) {
  std::vector<InputStep> s;
  add_check(s, [] {
    EXPECT_STREQ(editor_buttons.grid.caption, "Grid On");
    EXPECT_STREQ(editor_buttons.pretty.caption, "Pretty On");
  });
  add_click(s, kEditorButtons[kEditorGrid]);  // Grid off
  add_click(s, kEditorButtons[kEditorPretty]);  // Pretty off
  add_click(s, kEditorButtons[kEditorExit]);
  script(s);
  run_editor();
  EXPECT_EQ(editor.grid_on, 0);
  EXPECT_EQ(editor.pretty_on, 0);

  // The next visit opens with the switches as they were left.
  s.clear();
  add_check(s, [] {
    EXPECT_STREQ(editor_buttons.grid.caption, "Grid off");
    EXPECT_STREQ(editor_buttons.pretty.caption, "Pretty off");
    EXPECT_EQ(getpixel(screen, 440, 200), 0) << "no grid lines";
  });
  add_click(s, kEditorButtons[kEditorExit]);
  script(s);
  run_editor();
  EXPECT_EQ(getpixel(screen, 100, 100), 0) << "leaving clears the screen";
}
