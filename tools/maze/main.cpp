// gloomhaunt-maze: the commands are in gloomhaunt_maze.cpp.
#include "maze_tool.h"

int main(int argc, char** argv) { return maze_tool_main(argc, argv); }
