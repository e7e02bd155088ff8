// gloomhaunt-maze: compiles maze text into map files, dumps map files as text, checks either.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "maze/maze_check.h"
#include "maze/maze_text.h"

namespace {

const char kUsage[] =
    "usage: gloomhaunt-maze compile SOURCE MAP   maze text to a 996-byte map file\n"
    "       gloomhaunt-maze dump MAP [SOURCE]    map file to maze text (standard output by default)\n"
    "       gloomhaunt-maze check FILE...        report what is wrong with map files or maze text\n";

bool read_whole_file(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  bytes = all.str();
  return !in.bad();
}

// Maze text is printable; a map file's words always hold control bytes.
bool looks_like_text(const std::string& bytes) {
  for (unsigned char ch : bytes)
    if (ch < 32 && ch != '\n' && ch != '\r' && ch != '\t') return false;
  return true;
}

// Reads maze text, printing its faults as file:line:column.
bool load_source(const char* path, const std::string& text, MazeSource& source) {
  std::vector<TextError> errors;
  if (parse_maze_text(text, source, errors)) return true;
  for (const TextError& e : errors)
    std::fprintf(stderr, "%s:%d:%d: %s\n", path, e.line, e.column, e.message.c_str());
  return false;
}

int compile_maze(const char* source_path, const char* map_path) {
  std::string text;
  if (!read_whole_file(source_path, text)) {
    std::fprintf(stderr, "%s: cannot read the maze text\n", source_path);
    return 1;
  }
  MazeSource source;
  if (!load_source(source_path, text, source)) return 1;
  if (!write_map_file(map_path, source.map)) {
    std::fprintf(stderr, "%s: cannot write the map file\n", map_path);
    return 1;
  }
  return 0;
}

// A map file is exactly one record: dump and check take the same files.
bool decode_map_file(const char* path, const std::string& bytes, MapRecord& map) {
  if (bytes.size() != kMapRecordBytes) {
    std::fprintf(stderr, "%s: %zu bytes, a map file holds %zu\n", path, bytes.size(), kMapRecordBytes);
    return false;
  }
  decode_map_record(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), map);
  return true;
}

int dump_map(const char* map_path, const char* out_path) {
  std::string bytes;
  if (!read_whole_file(map_path, bytes)) {
    std::fprintf(stderr, "%s: cannot open the map file\n", map_path);
    return 1;
  }
  MapRecord map;
  if (!decode_map_file(map_path, bytes, map)) return 1;
  const std::string text = format_maze_text(map);
  if (!out_path) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::ofstream out(out_path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write the maze text\n", out_path);
    return 1;
  }
  return 0;
}

// Returns the number of problems found in one file.
int check_file(const char* path) {
  std::string bytes;
  if (!read_whole_file(path, bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", path);
    return 1;
  }
  if (looks_like_text(bytes)) {
    MazeSource source;
    if (!load_source(path, bytes, source)) return 1;
    const std::vector<MazeProblem> problems = check_maze(source.map);
    for (const MazeProblem& p : problems) {
      int line = 0, column = 0;
      locate_problem(source, p, line, column);
      std::fprintf(stderr, "%s:%d:%d: %s\n", path, line, column, p.message.c_str());
    }
    return static_cast<int>(problems.size());
  }
  MapRecord map;
  if (!decode_map_file(path, bytes, map)) return 1;
  const std::vector<MazeProblem> problems = check_maze(map);
  // A map file has no lines: name the tile by its column and row.
  for (const MazeProblem& p : problems) {
    if (p.x >= 0)
      std::fprintf(stderr, "%s: tile %d, %d: %s\n", path, p.x, p.y, p.message.c_str());
    else
      std::fprintf(stderr, "%s: header: %s\n", path, p.message.c_str());
  }
  return static_cast<int>(problems.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "compile") == 0 && argc == 4)
    return compile_maze(argv[2], argv[3]);
  if (argc >= 2 && std::strcmp(argv[1], "dump") == 0 && (argc == 3 || argc == 4))
    return dump_map(argv[2], argc == 4 ? argv[3] : nullptr);
  if (argc >= 3 && std::strcmp(argv[1], "check") == 0) {
    int problems = 0;
    for (int i = 2; i < argc; ++i) problems += check_file(argv[i]);
    return problems == 0 ? 0 : 1;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
