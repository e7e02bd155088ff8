// Wall shaping: each wall tile takes the piece of its own set that joins its
// wall neighbours; and the corners inside blocks, which those pieces leave open.
#include "maze/map_record.h"

namespace {

constexpr int kAbove = 8, kRight = 4, kBelow = 2, kLeft = 1;

// Piece index for each neighbour pattern (above, right, below, left as bits).
constexpr int kShapeForPattern[16] = {
    15,  // none
    14,  // left
    11,  // below
    6,   // below, left
    13,  // right
    2,   // right, left
    3,   // right, below
    10,  // right, below, left
    12,  // above
    5,   // above, left
    1,   // above, below
    8,   // above, below, left
    4,   // above, right
    9,   // above, right, left
    7,   // above, right, below
    16,  // all four
};

// The sides each picture of a wall set joins, by object index: the shaped
// pieces as shaping picks them, object 0 (the solid wall) all four.
struct PieceJoins {
  int of[17];
};
constexpr PieceJoins joins_of_pieces() {
  PieceJoins joins{};
  joins.of[0] = kAbove | kRight | kBelow | kLeft;
  for (int pattern = 0; pattern < 16; ++pattern) joins.of[kShapeForPattern[pattern]] = pattern;
  return joins;
}
constexpr PieceJoins kPieceJoins = joins_of_pieces();

// The sides the picture drawn for a tile code joins: none for floor and items,
// for codes below 0 (never drawn) and for an index naming no piece.
int drawn_joins(int code) {
  if (code < 0 || code > kLastWallCode) return 0;
  const int index = tile_index(code);
  return index <= 16 ? kPieceJoins.of[index] : 0;
}

// The outside of the maze never joins, and a code of 0 or below does not count
// as a wall neighbour (though the tile itself is reshaped).
bool joins_as_wall(const MapRecord& map, int x, int y) {
  if (x < 0 || y < 0 || x >= kMazeTiles || y >= kMazeTiles) return false;
  const int code = map.tiles[x][y];
  return is_wall_code(code) && code > 0;
}

}  // namespace

int wall_shape(const MapRecord& map, int x, int y) {
  if (!is_wall_code(map.tiles[x][y])) return 0;
  int pattern = 0;
  if (joins_as_wall(map, x, y - 1)) pattern |= kAbove;
  if (joins_as_wall(map, x + 1, y)) pattern |= kRight;
  if (joins_as_wall(map, x, y + 1)) pattern |= kBelow;
  if (joins_as_wall(map, x - 1, y)) pattern |= kLeft;
  return kShapeForPattern[pattern];
}

void apply_wall_shapes(MapRecord& map) {
  // Each new code is written at once, so later tiles see the reshaped ones.
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int shape = wall_shape(map, x, y);
      if (shape != 0) {
        const int code = map.tiles[x][y];
        map.tiles[x][y] = static_cast<int16_t>(tile_set(code) * 100 + shape);
      }
    }
  }
}

void find_closed_wall_corners(const MapRecord& map, uint8_t corners[kMazeTiles][kMazeTiles]) {
  int joins[kMazeTiles + 2][kMazeTiles + 2] = {};  // a border that joins nothing
  for (int x = 0; x < kMazeTiles; ++x)
    for (int y = 0; y < kMazeTiles; ++y) joins[x + 1][y + 1] = drawn_joins(map.tiles[x][y]);
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int own = joins[x + 1][y + 1];
      corners[x][y] = 0;
      if (!(own & (kLeft | kRight)) || !(own & (kAbove | kBelow))) continue;
      // A corner is closed when each of its four tiles joins the two of them
      // beside it. Runs, ends and lone walls close none.
      auto closed = [&](int dx, int dy) {
        const int side_x = dx < 0 ? kLeft : kRight, back_x = dx < 0 ? kRight : kLeft;
        const int side_y = dy < 0 ? kAbove : kBelow, back_y = dy < 0 ? kBelow : kAbove;
        auto joins_all = [](int have, int want) { return (have & want) == want; };
        return joins_all(own, side_x | side_y) &&
               joins_all(joins[x + 1 + dx][y + 1], back_x | side_y) &&
               joins_all(joins[x + 1][y + 1 + dy], side_x | back_y) &&
               joins_all(joins[x + 1 + dx][y + 1 + dy], back_x | back_y);
      };
      int c = 0;
      if (closed(-1, -1)) c |= kCornerTopLeft;
      if (closed(1, -1)) c |= kCornerTopRight;
      if (closed(-1, 1)) c |= kCornerBottomLeft;
      if (closed(1, 1)) c |= kCornerBottomRight;
      corners[x][y] = static_cast<uint8_t>(c);
    }
  }
}
