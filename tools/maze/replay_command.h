// The maze tool's replay command, and the built-in mazes it plays recordings on.
#pragma once

#include "maze/map_record.h"

// The built-in mazes compiled from the text the tool carries; false (with a
// line on standard error) if a text does not read.
bool load_built_in_mazes(MapRecord maps[kBuiltInMazeCount]);

// gloomhaunt-maze replay [--verify] FILE...
int replay_command(int argc, char** argv);
