// Maze tiles as both the playfield and the editor draw them.
#include "game/maze_tiles.h"

#include <cstring>

#include "maze/map_record.h"
#include "resources/resources.h"

namespace {

// How far from a closed corner the solid wall is put back, each way: the open
// corner of the pieces (a radius of 3) and the rim lit or shaded around it.
constexpr int kCornerFill = 6;

}  // namespace

void fill_closed_wall_corners(BITMAP* target, int code, int corners, int x, int y) {
  if (!corners) return;
  // The solid wall's texture repeats with the tile, so its pixels at the same
  // place in the tile match the pieces around the corner.
  BITMAP* solid = tile_bitmap(tile_set(code) * 100);
  if (!solid) return;
  constexpr int kFar = kTileSize - kCornerFill;
  const struct {
    int bit, at_x, at_y;
  } quarters[] = {{kCornerTopLeft, 0, 0}, {kCornerTopRight, kFar, 0},
                  {kCornerBottomLeft, 0, kFar}, {kCornerBottomRight, kFar, kFar}};
  const bool rows = can_copy_rows(solid, target, x, y, kTileSize, kTileSize);
  for (const auto& q : quarters) {
    if (!(corners & q.bit)) continue;
    const int to_x = x + q.at_x, to_y = y + q.at_y;
    if (!rows) {
      blit(solid, target, q.at_x, q.at_y, to_x, to_y, kCornerFill, kCornerFill);
      continue;
    }
    for (int row = 0; row < kCornerFill; ++row) {
      std::memcpy(target->line[to_y + row] + to_x, solid->line[q.at_y + row] + q.at_x, kCornerFill);
    }
  }
}
