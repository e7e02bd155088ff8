// Wall shaping: each wall tile takes the piece of its own set that joins its
// wall neighbours; and the corners inside blocks, which those pieces leave open.
#include "maze/map_record.h"
#include "maze/wall_pieces.h"

namespace {

// The sides the picture drawn for a tile code joins: none for floor and items,
// for codes below 0 (never drawn) and for an index naming no piece.
int drawn_joins(int code) {
  if (code < 0 || code > kLastWallCode) return 0;
  const int index = tile_index(code);
  return index < kWallPieceCount ? kPieceJoins.of[index] : 0;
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
  if (joins_as_wall(map, x, y - 1)) pattern |= kSideAbove;
  if (joins_as_wall(map, x + 1, y)) pattern |= kSideRight;
  if (joins_as_wall(map, x, y + 1)) pattern |= kSideBelow;
  if (joins_as_wall(map, x - 1, y)) pattern |= kSideLeft;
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
      if (!(own & (kSideLeft | kSideRight)) || !(own & (kSideAbove | kSideBelow))) continue;
      // A corner is closed when each of its four tiles joins the two of them
      // beside it. Runs, ends and lone walls close none.
      auto closed = [&](int dx, int dy) {
        const int side_x = dx < 0 ? kSideLeft : kSideRight, back_x = dx < 0 ? kSideRight : kSideLeft;
        const int side_y = dy < 0 ? kSideAbove : kSideBelow, back_y = dy < 0 ? kSideBelow : kSideAbove;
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
