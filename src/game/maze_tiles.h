// Maze tiles as both the playfield and the editor draw them.
#pragma once

#include <allegro.h>

// Copies the w by h part of `from` at (sx, sy) to (x, y) of `to`, as a blit
// does. The editor recomposes all 484 tiles at every painted cell: where both
// are 8-bit memory bitmaps and the part lies inside both, the rows are copied
// directly, sparing the library's per-row calls of a general blit.
void copy_part(BITMAP* from, int sx, int sy, BITMAP* to, int x, int y, int w, int h);

// Fills the given corners (find_closed_wall_corners) of the wall tile `code`,
// drawn with its top-left at (x, y), with its style's solid wall, so blocks of
// any thickness show no hole where four pieces meet.
void fill_closed_wall_corners(BITMAP* target, int code, int corners, int x, int y);
