// The built-in mazes' text, made part of the maze tool at build time, so that
// `playtest 5` means maze 5 of the game wherever the tool is installed.
#pragma once

#include "maze/map_record.h"

// Maze k + 1's text (assets/mazes/NN.txt as it was built).
extern const char* const kBuiltInMazeTexts[kBuiltInMazeCount];
