// gloomhaunt-maze: compiles maze text into map files, dumps map files as text, checks either.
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
#include "game/playtest.h"
#include "game/reference_player.h"
#include "game/replay_player.h"
#include "game/search_player.h"
#include "shell/game_clock.h"
#include "maze/maze_check.h"
#include "maze/maze_text.h"
#include "maze_tool.h"
#include "replay_command.h"

namespace {


const char kUsage[] =
    "usage: gloomhaunt-maze compile SOURCE MAP   maze text to a 996-byte map file\n"
    "       gloomhaunt-maze dump MAP [SOURCE]    map file to maze text (standard output by default)\n"
    "       gloomhaunt-maze check FILE...        report what is wrong with map files or maze text\n"
    "       gloomhaunt-maze playtest FILE|N... [--difficulty easy|normal|hard|all] [--runs N] [--seed S]\n"
    "                                [--player reference|search] [--record DIR]\n"
    "                                            play each maze N times (20) with the reference player\n"
    "                                            (or the one that looks ahead); --record keeps a\n"
    "                                            recorded clear per maze and difficulty in DIR\n"
    "                                            and print how it went; a number 1 to 26 is a built-in maze\n"
    "       gloomhaunt-maze replay [--verify] FILE...  play recorded games (.ghr) headless and print\n"
    "                                            each maze's end; --verify fails when a result differs\n";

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
  int first_difficulty = 0, last_difficulty = 2;
  int runs = 20;
  std::uint64_t seed = 1;
  PlaytestPlayer player = PlaytestPlayer::kReference;
  std::string record_dir;  // a recording of the first clear per maze and difficulty goes here
};

const char* const kDifficultyNames[] = {"easy", "normal", "hard"};
PlaytestPlayer recording_player = PlaytestPlayer::kReference;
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
    if (arg != "--difficulty" && arg != "--runs" && arg != "--seed" && arg != "--player" &&
        arg != "--record") {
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
        args.first_difficulty = 0, args.last_difficulty = 2;
        continue;
      }
      bool known = false;
      for (int d = 0; d < 3; ++d) {
        if (name == kDifficultyNames[d]) args.first_difficulty = args.last_difficulty = d, known = true;
      }
      if (!known) {
        std::fprintf(stderr,
                     "gloomhaunt-maze playtest: unknown difficulty \"%s\" (easy, normal, hard or all)\n",
                     value);
        return false;
      }
    } else if (arg == "--record") {
      args.record_dir = value;
    } else if (arg == "--player") {
      const std::string name = value;
      if (name == "reference") {
        args.player = PlaytestPlayer::kReference;
      } else if (name == "search") {
        args.player = PlaytestPlayer::kSearch;
      } else {
        std::fprintf(stderr, "gloomhaunt-maze playtest: unknown player \"%s\" (reference or search)\n", value);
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

PassInput recorded_player_input(int tick) {
  return recording_player == PlaytestPlayer::kSearch ? search_player_input(tick) : reference_player_input(tick);
}

// Plays the runs again, recorded as a custom game of the maze, until one
// clears it; writes that one as DIR/maze-LABEL-DIFFICULTY.ghr. The file's
// name, or an empty text when no run cleared.
std::string record_first_clear(const MapRecord& map, int difficulty, const PlaytestArgs& args,
                               const std::string& label) {
  recording_player = args.player;
  Replay header;
  header.difficulty = static_cast<std::uint8_t>(difficulty);
  header.sound_on = true;
  header.music_on = false;
  header.mazes = ReplayMazes::kCustom;
  header.custom_map = map;
  ScriptedPlayer player;
  player.input = recorded_player_input;
  player.maze_tick_limit = kPlaytestSecondsLimit * kTicksPerSecond;
  for (int r = 0; r < args.runs; ++r) {
    header.seed = playtest_run_seed(args.seed, r);
    reset_reference_player();
    reset_search_player(playtest_run_seed(~args.seed, r));
    const Replay replay = record_scripted_game(header, nullptr, player);
    if (replay.result.dots_left != 0) continue;
    const std::string path =
        args.record_dir + "/maze-" + label + "-" + kDifficultyNames[difficulty] + ".ghr";
    if (!write_replay_file(path.c_str(), replay)) {
      std::fprintf(stderr, "%s: cannot write the recording\n", path.c_str());
      return "";
    }
    return path;
  }
  return "";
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
  std::vector<std::string> labels(args.files.size());  // names of recordings
  for (std::size_t i = 0; i < args.files.size(); ++i) {
    MazeSource source;
    bool is_text = false;
    labels[i] = args.files[i].substr(args.files[i].find_last_of('/') + 1);
    labels[i] = labels[i].substr(0, labels[i].find('.'));
    if (const int n = built_in_maze(args.files[i])) {
      labels[i] = (n < 10 ? "0" : "") + std::to_string(n);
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
      const PlaytestFigures f = playtest_maze(maps[i], d, args.runs, args.seed, args.player);
      char cleared[24], seconds[16];
      std::snprintf(cleared, sizeof cleared, "%d/%d", f.cleared, f.runs);
      if (f.cleared)
        std::snprintf(seconds, sizeof seconds, "%.1f", f.median_seconds);
      else
        std::snprintf(seconds, sizeof seconds, "-");
      std::printf("  %-10s %9s %9s %11.2f %7.2f %9.0f", kDifficultyNames[d], cleared, seconds,
                  f.lives_lost_per_clear, f.eaten_per_run, f.median_score);
      if (f.timed_out) std::printf("  (%d stopped at %d s)", f.timed_out, kPlaytestSecondsLimit);
      std::printf("\n");
      if (!args.record_dir.empty() && f.cleared) {
        const std::string recorded = record_first_clear(maps[i], d, args, labels[i]);
        if (!recorded.empty()) std::printf("  %-10s recorded a clear: %s\n", "", recorded.c_str());
      }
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
  if (argc >= 2 && std::strcmp(argv[1], "replay") == 0) return replay_command(argc, argv);
  std::fputs(kUsage, stderr);
  return 2;
}
