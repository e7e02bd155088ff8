// Maze tiles as both the playfield and the editor draw them.
#include "widgets/maze_tiles.h"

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
  for (const auto& q : quarters) {
    if (corners & q.bit) {
      copy_part(solid, q.at_x, q.at_y, target, x + q.at_x, y + q.at_y, kCornerFill, kCornerFill);
    }
  }
}
