// Maze text from any bytes: the parser, the checks with their places in the
// text and the round trip through a record; then the same bytes as a file
// through the maze tool's three commands.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "maze/maze_check.h"
#include "maze/maze_text.h"
#include "maze_tool.h"

namespace {

int run_tool(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return maze_tool_main(static_cast<int>(args.size()), argv.data());
}

}  // namespace

int fuzz_maze_text(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  MazeSource source;
  std::vector<TextError> errors;
  if (parse_maze_text(text, source, errors)) {
    for (const MazeProblem& p : check_maze(source.map)) {
      int line = 0, column = 0;
      locate_problem(source, p, line, column);
    }
    check_text_round_trip(source.map);
  } else if (errors.empty()) {
    std::abort();  // a refusal says why
  }

  const std::string& dir = fuzz_scratch_dir();
  std::string in = dir + "/input", map = dir + "/out.map", dump = dir + "/out.txt";
  FILE* f = std::fopen(in.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  run_tool({"gloomhaunt-maze", "check", in});
  run_tool({"gloomhaunt-maze", "compile", in, map});
  run_tool({"gloomhaunt-maze", "dump", in, dump});
  unlink(map.c_str());
  unlink(dump.c_str());
  return 0;
}
