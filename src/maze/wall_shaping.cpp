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

// The sides the picture drawn for tile (x, y) joins; none off the maze, for
// floor and items, and for a code naming no piece.
int drawn_joins(const MapRecord& map, int x, int y) {
  if (x < 0 || y < 0 || x >= kMazeTiles || y >= kMazeTiles) return 0;
  const int code = map.tiles[x][y];
  if (!is_wall_code(code) || code < 0 || tile_index(code) > 16) return 0;
  return kPieceJoins.of[tile_index(code)];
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

int closed_wall_corners(const MapRecord& map, int x, int y) {
  if (!drawn_joins(map, x, y)) return 0;
  int joins[3][3];  // [dx + 1][dy + 1]
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) joins[dx + 1][dy + 1] = drawn_joins(map, x + dx, y + dy);
  // A corner is closed when each of its four tiles joins the two of them beside it.
  auto closed = [&](int dx, int dy) {
    const int side_x = dx < 0 ? kLeft : kRight, back_x = dx < 0 ? kRight : kLeft;
    const int side_y = dy < 0 ? kAbove : kBelow, back_y = dy < 0 ? kBelow : kAbove;
    auto joins_all = [](int have, int want) { return (have & want) == want; };
    return joins_all(joins[1][1], side_x | side_y) &&
           joins_all(joins[dx + 1][1], back_x | side_y) &&
           joins_all(joins[1][dy + 1], side_x | back_y) &&
           joins_all(joins[dx + 1][dy + 1], back_x | back_y);
  };
  int corners = 0;
  if (closed(-1, -1)) corners |= kCornerTopLeft;
  if (closed(1, -1)) corners |= kCornerTopRight;
  if (closed(-1, 1)) corners |= kCornerBottomLeft;
  if (closed(1, 1)) corners |= kCornerBottomRight;
  return corners;
}
