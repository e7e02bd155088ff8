// Kiv's step along one axis, with the wrap over the maze's edge.
#include "maze/kiv_move.h"

bool step_along(int& along, int dir) {
  along += dir * kStepPixels;
  const bool finished = along % kTileSize == 0;
  if (dir < 0 && along <= kLowEdge) along = kEnterAtHighEdge;
  if (dir > 0 && along > kHighEdge) along = kEnterAtLowEdge;
  return finished;
}
