// The maze tool's commands behind its command line, for its own main and for
// the maze-text fuzz target, which runs them in-process.
#pragma once

// Runs one command line (argv[0] the tool's name); returns the exit status.
int maze_tool_main(int argc, char** argv);
