// The actors' sprite indices: plain numbers, so the rules pick a sprite
// without the library.
#pragma once

// "kiv2.dat": the actors, drawn as sprites on the maze buffer.
enum Kiv2Object {
  kMarkAbove = 2,       // wall mark on the wall above Kiv (mark value 4)
  kMarkRight = 3,       // wall mark on the wall right of Kiv (mark value 8)
  kMarkLeft = 4,        // wall mark on the wall left of Kiv (mark value 2)
  kMarkBelow = 5,       // wall mark on the wall below Kiv (mark value 16)
  kMonsterNormal = 6,
  kMonsterEdible = 8,
  kKivRight = 10,       // two frames each: 10/11, 12/13, 14/15, 16/17
  kKivLeft = 12,
  kKivUp = 14,
  kKivDown = 16,
  kKiv2ObjectCount = 18,
};
