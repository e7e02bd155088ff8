// What is wrong with a maze: the checks a built-in or custom maze must pass to be playable.
#pragma once

#include <string>
#include <vector>

#include "maze/map_record.h"
#include "maze/maze_text.h"

// Which part of the record a problem is about.
enum class MazePart { kTile, kMonsters, kDots, kHome, kStart };

struct MazeProblem {
  MazePart part;
  int x;  // tile column and row for kTile (and for markers found in the grid), else -1
  int y;
  std::string message;
};

// Tiles whose item Kiv eats on some path from the start tile, moving exactly as
// in play: through open tiles only, wrapping over the edges as the player does.
void find_eaten_tiles(const MapRecord& map, bool eaten[kMazeTiles][kMazeTiles]);

// Every problem of the record, in a fixed order (header first, then tiles
// column by column). Empty when the maze is playable.
std::vector<MazeProblem> check_maze(const MapRecord& map);

// Whether play on the maze could never be finished. A maze ends when its
// header's dot count has been eaten, so the count must not exceed the dots Kiv
// can reach, nor be 0 or less (play would be over before it starts). When it
// does, `problem` names the first dot he can never eat, or else the count (or
// that there are no dots), in one line a player reads; false when it can end.
bool find_endless_problem(const MapRecord& map, MazeProblem& problem);

// Line and column in the source text that a problem points at.
void locate_problem(const MazeSource& source, const MazeProblem& problem, int& line, int& column);
