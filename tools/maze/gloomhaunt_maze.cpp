// gloomhaunt-maze: compiles maze text into map files, dumps map files as text, checks either.
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "built_in_mazes.h"
#include "maze/maze_check.h"
#include "maze/maze_text.h"
#include "maze_tool.h"
#include "rules/playtest.h"
#include "rules/settings.h"

namespace {


const char kUsage[] =
    "usage: gloomhaunt-maze compile SOURCE MAP   maze text to a 996-byte map file\n"
    "       gloomhaunt-maze dump MAP [SOURCE]    map file to maze text (standard output by default)\n"
    "       gloomhaunt-maze check FILE...        report what is wrong with map files or maze text\n"
    "       gloomhaunt-maze playtest FILE|N... [--difficulty easy|normal|hard|all] [--runs N] [--seed S]\n"
    "                                            play each maze N times (20) with the reference player\n"
    "                                            and print how it went; a number 1 to 26 is a built-in maze\n";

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

// Reads a map file or maze text, printing what stops it; `is_text` tells
// which it was, and `source` then holds the text's lines.
bool load_maze(const char* path, MapRecord& map, MazeSource& source, bool& is_text) {
  std::string bytes;
  if (!read_whole_file(path, bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", path);
    return false;
  }
  is_text = looks_like_text(bytes);
  if (!is_text) return decode_map_file(path, bytes, map);
  if (!load_source(path, bytes, source)) return false;
  map = source.map;
  return true;
}

// Returns the number of problems found in one file.
int check_file(const char* path) {
  MapRecord map;
  MazeSource source;
  bool is_text = false;
  if (!load_maze(path, map, source, is_text)) return 1;
  const std::vector<MazeProblem> problems = check_maze(map);
  for (const MazeProblem& p : problems) {
    if (is_text) {
      int line = 0, column = 0;
      locate_problem(source, p, line, column);
      std::fprintf(stderr, "%s:%d:%d: %s\n", path, line, column, p.message.c_str());
    } else if (p.x >= 0) {
      // A map file has no lines: name the tile by its column and row.
      std::fprintf(stderr, "%s: tile %d, %d: %s\n", path, p.x, p.y, p.message.c_str());
    } else {
      std::fprintf(stderr, "%s: header: %s\n", path, p.message.c_str());
    }
  }
  return static_cast<int>(problems.size());
}

// playtest: options anywhere among the files.
struct PlaytestArgs {
  std::vector<std::string> files;
  int first_difficulty = 0, last_difficulty = kDifficultyCount - 1;
  int runs = 20;
  std::uint64_t seed = 1;
};

// The tool names a difficulty in small letters.
std::string difficulty_word(int d) {
  std::string word = difficulty_names[d];
  for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return word;
}

constexpr int kMostRuns = 100000;

// A whole decimal number from `low` to `high`.
bool parse_count(const char* text, unsigned long long high, unsigned long long& value) {
  if (!*text) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text, &end, 10);
  return *end == '\0' && errno == 0 && text[0] != '-' && value <= high;
}

// Prints one line and returns false on the first bad argument.
bool parse_playtest_args(int argc, char** argv, PlaytestArgs& args) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--difficulty" && arg != "--runs" && arg != "--seed") {
      if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
        std::fprintf(stderr, "gloomhaunt-maze playtest: unknown option %s\n", argv[i]);
        return false;
      }
      args.files.push_back(arg);
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "gloomhaunt-maze playtest: %s needs a value\n", argv[i]);
      return false;
    }
    const char* value = argv[++i];
    unsigned long long n = 0;
    if (arg == "--difficulty") {
      const std::string name = value;
      if (name == "all") {
        args.first_difficulty = 0, args.last_difficulty = kDifficultyCount - 1;
        continue;
      }
      bool known = false;
      std::string words;
      for (int d = 0; d < kDifficultyCount; ++d) {
        if (name == difficulty_word(d)) args.first_difficulty = args.last_difficulty = d, known = true;
        words += difficulty_word(d) + ", ";
      }
      if (!known) {
        std::fprintf(stderr, "gloomhaunt-maze playtest: unknown difficulty \"%s\" (%sor all)\n", value,
                     words.c_str());
        return false;
      }
    } else if (arg == "--runs") {
      if (!parse_count(value, kMostRuns, n) || n == 0) {
        std::fprintf(stderr, "gloomhaunt-maze playtest: --runs takes a number from 1 to %d, not \"%s\"\n",
                     kMostRuns, value);
        return false;
      }
      args.runs = static_cast<int>(n);
    } else {
      if (!parse_count(value, UINT64_MAX, n)) {
        std::fprintf(stderr, "gloomhaunt-maze playtest: --seed takes a whole number, not \"%s\"\n", value);
        return false;
      }
      args.seed = n;
    }
  }
  if (args.files.empty()) {
    std::fprintf(stderr, "gloomhaunt-maze playtest: name at least one maze file or built-in maze number\n");
    return false;
  }
  return true;
}

// A bare number 1 to 26 that names no file is that built-in maze: 0, or the
// maze's number.
int built_in_maze(const std::string& arg) {
  std::ifstream probe(arg);
  unsigned long long n = 0;
  if (probe || !parse_count(arg.c_str(), kBuiltInMazeCount, n)) return 0;
  return static_cast<int>(n);
}

// Why a maze cannot be play-tested, or an empty text when it can.
std::string refusal(const MapRecord& map) {
  MazeProblem endless;
  if (find_endless_problem(map, endless)) return "cannot be finished: " + endless.message;
  const std::vector<MazeProblem> problems = check_maze(map);
  if (problems.empty()) return "";
  std::string why = "refused by check: " + problems[0].message;
  if (problems.size() > 1) why += " (and " + std::to_string(problems.size() - 1) + " more)";
  return why;
}

int playtest(int argc, char** argv) {
  PlaytestArgs args;
  if (!parse_playtest_args(argc, argv, args)) return 2;
  // Every file is read before anything is played.
  std::vector<MapRecord> maps(args.files.size());
  for (std::size_t i = 0; i < args.files.size(); ++i) {
    MazeSource source;
    bool is_text = false;
    if (const int n = built_in_maze(args.files[i])) {
      args.files[i] = "built-in maze " + std::to_string(n);
      if (!load_source(args.files[i].c_str(), kBuiltInMazeTexts[n - 1], source)) return 2;
      maps[i] = source.map;
    } else if (!load_maze(args.files[i].c_str(), maps[i], source, is_text)) {
      return 2;
    }
  }
  int refused = 0;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    std::printf("%s\n", args.files[i].c_str());
    const std::string why = refusal(maps[i]);
    if (!why.empty()) {
      std::printf("  not played: %s\n\n", why.c_str());
      ++refused;
      continue;
    }
    std::printf("  %-10s %9s %9s %11s %7s %9s\n", "difficulty", "cleared", "median s", "lives/clear",
                "eaten", "score");
    for (int d = args.first_difficulty; d <= args.last_difficulty; ++d) {
      const PlaytestFigures f = playtest_maze(maps[i], d, args.runs, args.seed);
      char cleared[24], seconds[16];
      std::snprintf(cleared, sizeof cleared, "%d/%d", f.cleared, f.runs);
      if (f.cleared)
        std::snprintf(seconds, sizeof seconds, "%.1f", f.median_seconds);
      else
        std::snprintf(seconds, sizeof seconds, "-");
      std::printf("  %-10s %9s %9s %11.2f %7.2f %9.0f", difficulty_word(d).c_str(), cleared, seconds,
                  f.lives_lost_per_clear, f.eaten_per_run, f.median_score);
      if (f.timed_out) std::printf("  (%d stopped at %d s)", f.timed_out, kPlaytestSecondsLimit);
      std::printf("\n");
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return refused == 0 ? 0 : 1;
}

}  // namespace

int maze_tool_main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "compile") == 0 && argc == 4)
    return compile_maze(argv[2], argv[3]);
  if (argc >= 2 && std::strcmp(argv[1], "dump") == 0 && (argc == 3 || argc == 4))
    return dump_map(argv[2], argc == 4 ? argv[3] : nullptr);
  if (argc >= 3 && std::strcmp(argv[1], "check") == 0) {
    int problems = 0;
    for (int i = 2; i < argc; ++i) problems += check_file(argv[i]);
    return problems == 0 ? 0 : 1;
  }
  if (argc >= 2 && std::strcmp(argv[1], "playtest") == 0) return playtest(argc, argv);
  std::fputs(kUsage, stderr);
  return 2;
}
