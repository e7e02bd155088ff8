// The Replace and Preferences dialogs: their rules, and each dialog run once
// with a scripted mouse.
#include "editor/editor_dialogs.h"
#include "editor_fixture.h"

#include <cstring>

namespace {

// A map holding one tile of every code of interest, in column 0 onwards.
void lay_out_codes(MapRecord& map, const std::vector<int>& codes) {
  reset_map(map);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    map.tiles[i / kMazeTiles][i % kMazeTiles] = static_cast<int16_t>(codes[i]);
  }
}

const std::vector<int> kSampleCodes = {0,   1,   16,  99,  200, 205, 216, 299, 300, 501,
                                       599, 601, 700, 701, 702, 704, 705, 708, 709, 712,
                                       713, 714, 715, 716, -5};

}  // namespace

TEST_F(EditorTest, ReplaceOkAtOnceTurnsBlankFloorIntoDots) {
  lay_out_codes(editor_map, kSampleCodes);
  MapRecord expected = editor_map;
  for (auto& column : expected.tiles)
    for (auto& tile : column)
      if (tile == kBlankFloor) tile = kFirstDot;

  std::vector<InputStep> s;
  add_click(s, kReplaceButtons[kReplaceOk]);
  script(s);
  editor.pretty_on = 0;
  run_replace_dialog();
  EXPECT_EQ(0, std::memcmp(&expected, &editor_map, sizeof expected));
}

TEST(ReplaceRule, WallSetsTakeInEveryPieceDotsAndFloorOnlyTheirCode) {
  const struct {
    int old_choice, new_choice;
    std::vector<int> expected;  // kSampleCodes after the replacement
  } cases[] = {
      // walls of set 2 into walls of set 5
      {2, 5, {0, 1, 16, 99, 501, 501, 501, 501, 300, 501, 599, 601, 700, 701, 702, 704, 705, 708,
              709, 712, 713, 714, 715, 716, -5}},
      // the same wall set: every piece becomes its plain tile
      {2, 2, {0, 1, 16, 99, 201, 201, 201, 201, 300, 501, 599, 601, 700, 701, 702, 704, 705, 708,
              709, 712, 713, 714, 715, 716, -5}},
      // set 0 takes in 0 to 99 and the negative codes that divide to set 0
      {0, 11, {713, 713, 713, 713, 200, 205, 216, 299, 300, 501, 599, 601, 700, 701, 702, 704,
               705, 708, 709, 712, 713, 714, 715, 716, 713}},
      // the same dot kind: nothing changes
      {8, 8, kSampleCodes},
      // a dot kind into walls of set 6
      {10, 6, {0, 1, 16, 99, 200, 205, 216, 299, 300, 501, 599, 601, 700, 701, 702, 601, 705, 708,
               709, 712, 713, 714, 715, 716, -5}},
  };
  for (const auto& c : cases) {
    MapRecord map;
    lay_out_codes(map, kSampleCodes);
    replace_tiles(map, c.old_choice, c.new_choice);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(map.tiles[i / kMazeTiles][i % kMazeTiles], c.expected[i])
          << "old " << c.old_choice << " new " << c.new_choice << " code " << kSampleCodes[i];
    }
  }
}

TEST(ReplaceRule, ChoicesWrapBothWays) {
  EXPECT_EQ(next_replace_choice(11), 0);
  EXPECT_EQ(next_replace_choice(3), 4);
  EXPECT_EQ(previous_replace_choice(0), 11);
  EXPECT_EQ(previous_replace_choice(7), 6);
}

TEST_F(EditorTest, ReplaceDialogArrowsPreviewsAndCancel) {
  editor_map.tiles[0][0] = 205;
  std::vector<InputStep> s;
  add_click(s, kReplaceButtons[kReplaceOldUp]);  // Old up: 11 wraps to 0, walls of set 0
  add_click(s, kReplaceButtons[kReplaceNewDown]);  // New down: 7 to 6, walls of set 6
  s.push_back(nothing());  // the previews are redrawn after the release
  add_check(s, [] {
    EXPECT_EQ(getpixel(screen, 385, 215), stand_in_tile_color(0, 1));
    EXPECT_EQ(getpixel(screen, 385, 245), stand_in_tile_color(6, 1));
  });
  add_click(s, kReplaceButtons[kReplaceCancel]);
  script(s);
  editor.pretty_on = 0;
  run_replace_dialog();
  EXPECT_EQ(editor_map.tiles[0][0], 205);
  EXPECT_EQ(editor_map.tiles[5][5], kBlankFloor);
  EXPECT_EQ(getpixel(screen, 235, 250), stand_in_tile_color(7, 13)) << "maze view redrawn";
}

TEST(PreferenceRule, StepsWrapAtBothEndsAndKeepTheirRemainder) {
  const struct {
    int row, start, direction, result;
  } cases[] = {
      {0, 200, 1, 0},    {0, 0, -1, 200},  {3, 195, 1, 200},   {4, 2000, 1, 0},
      {7, 0, -1, 2000},  {5, 1990, 1, 2000}, {1, 7, 1, 12},    {1, 197, 1, 0},
      {1, 2, -1, 200},   {8, 20, 1, 1},    {8, 1, -1, 20},     {8, 3, 1, 4},
  };
  for (const auto& c : cases) {
    MapRecord map;
    reset_map(map);
    preference_value(map, c.row) = static_cast<int16_t>(c.start);
    step_preference(map, c.row, c.direction);
    EXPECT_EQ(preference_value(map, c.row), c.result)
        << "row " << c.row << " from " << c.start << " by " << c.direction;
  }
}

TEST_F(EditorTest, PreferencesCorrectOnOpeningRecountAndStep) {
  editor_map.item_values[0] = 250;
  editor_map.item_values[5] = -3;
  editor_map.monster_count = 0;
  editor_map.tiles[3][4] = kHomeMarker;
  editor_map.tiles[9][2] = kHomeMarker;
  editor_map.tiles[1][1] = 702;
  editor_map.tiles[1][2] = 700;

  std::vector<InputStep> s;
  add_check(s, [] {
    // Shown already corrected, before anything is clicked.
    EXPECT_EQ(editor_map.item_values[0], 0);
    EXPECT_EQ(editor_map.item_values[5], 2000);
    EXPECT_EQ(editor_map.monster_count, 20);
  });
  add_click(s, preference_arrow(kPreferencesFirstUp, kMonsterRow));  // monster count up: 20 wraps to 1
  add_click(s, preference_arrow(kPreferencesFirstUp, 1));  // kind 2 up: 20 to 25
  add_click(s, preference_arrow(kPreferencesFirstDown, 2));  // kind 3 down: 20 to 15
  add_click(s, kPreferencesButtons[kPreferencesExit]);
  script(s);
  run_preferences_dialog();

  EXPECT_EQ(editor_map.dot_count, 2);
  EXPECT_EQ(editor_map.home_x, 9);
  EXPECT_EQ(editor_map.home_y, 2);
  EXPECT_EQ(editor_map.monster_count, 1);
  EXPECT_EQ(editor_map.item_values[1], 25);
  EXPECT_EQ(editor_map.item_values[2], 15);
  EXPECT_EQ(editor_map.item_values[0], 0);
  EXPECT_EQ(editor_map.item_values[5], 2000);
}

TEST_F(EditorTest, PreferencesDefaultAndScreenRestored) {
  clear_to_color(screen, 77);
  for (auto& value : editor_map.item_values) value = 55;
  editor_map.monster_count = 9;
  std::vector<InputStep> s;
  add_click(s, kPreferencesButtons[kPreferencesDefault]);
  add_click(s, kPreferencesButtons[kPreferencesExit]);
  script(s);
  run_preferences_dialog();
  const int16_t values[kItemKinds] = {20, 20, 20, 20, 200, 200, 200, 200};
  EXPECT_EQ(0, std::memcmp(values, editor_map.item_values, sizeof values));
  EXPECT_EQ(editor_map.monster_count, 3);
  for (int y = 80; y <= 420; y += 17)
    for (int x = 200; x <= 450; x += 13) ASSERT_EQ(getpixel(screen, x, y), 77) << x << "," << y;
}
