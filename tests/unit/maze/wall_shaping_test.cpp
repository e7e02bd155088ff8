// Wall shaping: the sixteen pieces, the edges of the maze, mixed sets and the
// order of the pass; the corners inside blocks that the drawing fills.
#include <gtest/gtest.h>

#include <cstring>

#include "maze/map_record.h"

namespace {

MapRecord floor_map() {
  MapRecord map;
  new_map(map);
  return map;
}

TEST(WallShaping, EachNeighbourPatternHasItsPiece) {
  struct Case {
    bool above, right, below, left;
    int shape;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 16}, {1, 1, 1, 0, 7}, {1, 0, 1, 1, 8},  {1, 1, 0, 1, 9},
      {0, 1, 1, 1, 10}, {1, 0, 1, 0, 1}, {0, 1, 0, 1, 2},  {0, 1, 1, 0, 3},
      {1, 1, 0, 0, 4},  {1, 0, 0, 1, 5}, {0, 0, 1, 1, 6},  {0, 0, 1, 0, 11},
      {1, 0, 0, 0, 12}, {0, 1, 0, 0, 13}, {0, 0, 0, 1, 14}, {0, 0, 0, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    MapRecord map = floor_map();
    map.tiles[10][10] = 301;
    if (c.above) map.tiles[10][9] = 101;
    if (c.right) map.tiles[11][10] = 101;
    if (c.below) map.tiles[10][11] = 101;
    if (c.left) map.tiles[9][10] = 101;
    EXPECT_EQ(wall_shape(map, 10, 10), c.shape);
    apply_wall_shapes(map);
    EXPECT_EQ(map.tiles[10][10], 300 + c.shape);
  }
}

TEST(WallShaping, OnlyWallsAreShaped) {
  MapRecord map = floor_map();
  const int16_t open_codes[] = {700, 701, 705, 713, 715, 716};
  for (int16_t code : open_codes) {
    map.tiles[5][5] = code;
    EXPECT_EQ(wall_shape(map, 5, 5), 0) << code;
  }
  // A wall among dots joins none of them, and the dots stay as they are.
  map.tiles[5][5] = 207;
  map.tiles[5][4] = 701, map.tiles[5][6] = 705, map.tiles[4][5] = 700, map.tiles[6][5] = 716;
  apply_wall_shapes(map);
  EXPECT_EQ(map.tiles[5][5], 215);
  EXPECT_EQ(map.tiles[5][4], 701);
  EXPECT_EQ(map.tiles[4][5], 700);
}

TEST(WallShaping, TheOutsideNeverJoins) {
  MapRecord map = floor_map();
  map.tiles[0][0] = 101, map.tiles[1][0] = 101, map.tiles[0][1] = 101;
  map.tiles[21][21] = 601;
  EXPECT_EQ(wall_shape(map, 0, 0), 3);
  EXPECT_EQ(wall_shape(map, 21, 21), 15);
}

TEST(WallShaping, RunsOfThree) {
  MapRecord map = floor_map();
  for (int i = 0; i < 3; ++i) map.tiles[2 + i][2] = 1;    // across, set 0
  for (int i = 0; i < 3; ++i) map.tiles[10][5 + i] = 409;  // down, set 4
  apply_wall_shapes(map);
  EXPECT_EQ(map.tiles[2][2], 13);
  EXPECT_EQ(map.tiles[3][2], 2);
  EXPECT_EQ(map.tiles[4][2], 14);
  EXPECT_EQ(map.tiles[10][5], 411);
  EXPECT_EQ(map.tiles[10][6], 401);
  EXPECT_EQ(map.tiles[10][7], 412);
}

TEST(WallShaping, WallsOfDifferentSetsJoinButKeepTheirSets) {
  MapRecord map = floor_map();
  map.tiles[8][8] = 216;
  map.tiles[9][8] = 503;
  apply_wall_shapes(map);
  EXPECT_EQ(map.tiles[8][8], 213);
  EXPECT_EQ(map.tiles[9][8], 514);
}

TEST(WallShaping, CodesOfZeroOrBelowJoinOnlyOnceReshaped) {
  // Column 5 rows 4 to 6: the tile above the code-0 tile is visited first and
  // sees no wall below; the tile below it is visited after and sees piece 1.
  MapRecord map = floor_map();
  map.tiles[5][4] = 101, map.tiles[5][5] = 0, map.tiles[5][6] = 101;
  // Row 12: -150 is set -1, stays below 0 and never joins anything.
  map.tiles[8][12] = 101, map.tiles[9][12] = -150, map.tiles[10][12] = 101;
  apply_wall_shapes(map);
  EXPECT_EQ(map.tiles[5][4], 115);
  EXPECT_EQ(map.tiles[5][5], 1);
  EXPECT_EQ(map.tiles[5][6], 112);
  EXPECT_EQ(map.tiles[8][12], 115);
  EXPECT_EQ(map.tiles[9][12], -100 + 2);  // joined left and right, still below 0
  EXPECT_EQ(map.tiles[10][12], 115);

  // With every code above 0 a second pass changes nothing.
  map.tiles[9][12] = 601;
  apply_wall_shapes(map);
  MapRecord again = map;
  apply_wall_shapes(again);
  EXPECT_EQ(std::memcmp(&map, &again, sizeof map), 0);
}

// A corner is closed when the pictures of the four tiles around it all join
// towards it, whatever their sets; the codes are read as they stand.
TEST(WallShaping, CornersInsideBlocksAreClosed) {
  struct Case {
    const char* what;
    int16_t top_left, top_right, bottom_left, bottom_right;
    bool closed;
  };
  const Case cases[] = {
      {"shaped 2x2 block", 103, 106, 104, 105, true},
      {"styles mixed", 203, 606, 4, 405, true},
      {"solid walls", 100, 300, 100, 100, true},
      {"solid wall among pieces", 103, 106, 104, 500, true},
      {"junctions", 116, 110, 107, 116, true},
      {"unshaped, painted with Pretty off", 101, 101, 101, 101, false},
      {"a bend with floor inside", 103, 106, 104, 713, false},
      {"a piece that turns away", 103, 106, 104, 112, false},
      {"a code naming no picture", 103, 106, 104, 150, false},
      {"a code below 0", 103, 106, 104, -95, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapRecord map = floor_map();
    map.tiles[5][5] = c.top_left, map.tiles[6][5] = c.top_right;
    map.tiles[5][6] = c.bottom_left, map.tiles[6][6] = c.bottom_right;
    uint8_t corners[kMazeTiles][kMazeTiles];
    find_closed_wall_corners(map, corners);
    EXPECT_EQ(corners[5][5], c.closed ? kCornerBottomRight : 0);
    EXPECT_EQ(corners[6][5], c.closed ? kCornerBottomLeft : 0);
    EXPECT_EQ(corners[5][6], c.closed ? kCornerTopRight : 0);
    EXPECT_EQ(corners[6][6], c.closed ? kCornerTopLeft : 0);
  }

  // A 3x3 block in the maze's corner: the middle tile has all four corners
  // closed, the corner tile only the one inside; the outside closes nothing.
  MapRecord map = floor_map();
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) map.tiles[x][y] = 1;
  apply_wall_shapes(map);
  map.tiles[21][21] = map.tiles[20][21] = map.tiles[21][20] = map.tiles[20][20] = 116;
  uint8_t corners[kMazeTiles][kMazeTiles];
  find_closed_wall_corners(map, corners);
  EXPECT_EQ(corners[1][1], kCornerTopLeft | kCornerTopRight | kCornerBottomLeft | kCornerBottomRight);
  EXPECT_EQ(corners[0][0], kCornerBottomRight);
  EXPECT_EQ(corners[2][1], kCornerTopLeft | kCornerBottomLeft);
  EXPECT_EQ(corners[3][3], 0);  // floor
  EXPECT_EQ(corners[21][21], kCornerTopLeft);
}

}  // namespace
