// Maze tiles as both the playfield and the editor draw them.
#pragma once

#include <allegro.h>

#include <cstring>

// Copies the w by h part of `from` at (sx, sy) to (x, y) of `to`, as a blit
// does. The editor recomposes all 484 tiles at every painted cell: where both
// are 8-bit memory bitmaps and the part lies inside both, the rows are copied
// directly, sparing the library's per-row calls of a general blit. Inline, so
// that a tile's fixed size makes each row's copy a few moves. Never on the
// screen: the display sees its changes only through the library's calls.
inline void copy_part(BITMAP* from, int sx, int sy, BITMAP* to, int x, int y, int w, int h) {
  const bool rows = is_memory_bitmap(from) && is_memory_bitmap(to) && !is_screen_bitmap(to) &&
                    bitmap_color_depth(from) == 8 && bitmap_color_depth(to) == 8 && sx >= 0 &&
                    sy >= 0 && from->w >= sx + w && from->h >= sy + h && x >= to->cl &&
                    y >= to->ct && x + w <= to->cr && y + h <= to->cb;
  if (!rows) {
    blit(from, to, sx, sy, x, y, w, h);
    return;
  }
  for (int row = 0; row < h; ++row) {
    std::memcpy(to->line[y + row] + x, from->line[sy + row] + sx, w);
  }
}

// Fills the given corners (find_closed_wall_corners) of the wall tile `code`,
// drawn with its top-left at (x, y), with its style's solid wall, so blocks of
// any thickness show no hole where four pieces meet.
void fill_closed_wall_corners(BITMAP* target, int code, int corners, int x, int y);
