// Wall shaping: each wall tile takes the piece of its own set that joins its wall neighbours.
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
