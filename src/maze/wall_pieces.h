// The pieces of a wall set and the sides each joins: wall shaping picks them,
// the art draws them.
#pragma once

// A piece's sides as bits.
enum WallSide { kSideLeft = 1, kSideBelow = 2, kSideRight = 4, kSideAbove = 8 };
constexpr int kAllSides = kSideAbove | kSideRight | kSideBelow | kSideLeft;

// Object 0 of a wall set is the solid wall, objects 1 to 16 the shaped pieces.
constexpr int kWallPieceCount = 17;

// Piece index for each pattern of wall neighbours (the sides as bits).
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

// The sides each picture of a wall set joins, by object index: the shaped
// pieces as shaping picks them, object 0 (the solid wall) all four.
struct PieceJoins {
  int of[kWallPieceCount];
};
constexpr PieceJoins joins_of_pieces() {
  PieceJoins joins{};
  joins.of[0] = kAllSides;
  for (int pattern = 0; pattern < 16; ++pattern) joins.of[kShapeForPattern[pattern]] = pattern;
  return joins;
}
constexpr PieceJoins kPieceJoins = joins_of_pieces();
