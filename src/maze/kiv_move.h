// Kiv's move as play makes it: what blocks him and one step along an axis
// with its wrap over the maze's edge. The level loop and the maze checker both
// run these, so the checker's reachability follows play exactly.
#pragma once

#include "maze/map_record.h"

constexpr int kStepPixels = 5;  // one step of Kiv or a monster
// A step ending at or below this leaves over the top or left edge and comes
// back in at kEnterAtHighEdge; one beyond kHighEdge leaves over the bottom or
// right edge and comes back in at kEnterAtLowEdge.
constexpr int kLowEdge = 4;
constexpr int kHighEdge = 415;
constexpr int kEnterAtHighEdge = 415;
constexpr int kEnterAtLowEdge = 5;

// Tile column or row of a maze pixel position (truncating, as the grids index).
inline int tile_of(int pixel) { return pixel / kTileSize; }

// Walls and item kind 0 block Kiv in play; items 1 to 8, floors and markers do not.
inline bool blocks_in_play(int code) { return code <= kItemKindZero; }

// One step of a move along an axis: `along` goes kStepPixels in `dir` (-1 or
// 1), then over an edge it wraps. True when the step ends the move on a tile
// line; the test comes before the wrap, so a wrap always ends the move.
bool step_along(int& along, int dir);
