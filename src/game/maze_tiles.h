// Maze tiles as both the playfield and the editor draw them.
#pragma once

#include <allegro.h>

// True when a w by h part of a picture can be copied row by row to (x, y) of
// the target: both are 8-bit memory bitmaps and the part lies inside the
// target's clipping rectangle. The editor recomposes all 484 tiles at every
// painted cell, and such copies spare the library's per-row calls of a blit.
inline bool can_copy_rows(BITMAP* picture, BITMAP* target, int x, int y, int w, int h) {
  return is_memory_bitmap(picture) && is_memory_bitmap(target) && bitmap_color_depth(picture) == 8 &&
         bitmap_color_depth(target) == 8 && picture->w >= w && picture->h >= h && x >= target->cl &&
         y >= target->ct && x + w <= target->cr && y + h <= target->cb;
}

// Fills the given corners (find_closed_wall_corners) of the wall tile `code`,
// drawn with its top-left at (x, y), with its style's solid wall, so blocks of
// any thickness show no hole where four pieces meet.
void fill_closed_wall_corners(BITMAP* target, int code, int corners, int x, int y);
