// gloomhaunt-maze: compiles maze text into map files, dumps map files as text, checks either.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "built_in_mazes.h"
#include "maze/maze_check.h"
#include "maze/maze_text.h"
#include "maze/player_files.h"
#include "maze_tool.h"
#include "replay_command.h"
#include "rules/clock_rates.h"
#include "rules/playtest.h"
#include "rules/reference_player.h"
#include "rules/replay_player.h"
#include "rules/search_player.h"
#include "rules/settings.h"
#include "version.h"

namespace {

// Exit statuses, as the man page gives them.
constexpr int kOk = 0;
constexpr int kMazeFault = 1;  // a maze or a file it names is wrong, or cannot be read or written
constexpr int kUsageFault = 2;

// A maze text is a few hundred lines at most; anything this large is not one,
// and a device or a pipe is never read without end.
constexpr std::size_t kMostInputBytes = 64 * 1024;

const char kUsage[] =
    "usage: gloomhaunt-maze compile [--force] TEXT MAP  maze text to a 996-byte map file\n"
    "       gloomhaunt-maze dump [--force] MAP [TEXT]   map file to maze text (standard output by default)\n"
    "       gloomhaunt-maze check FILE...               report what is wrong with map files or maze texts\n"
    "       gloomhaunt-maze playtest FILE... [--difficulty easy|normal|hard|all] [--runs N] [--seed S]\n"
    "                                [--player reference|search] [--record DIR]\n"
    "                                                   play each maze N times (20) with the reference\n"
    "                                                   player (or the one that looks ahead) and print\n"
    "                                                   how it went; --record keeps a recorded clear\n"
    "                                                   per maze and difficulty in DIR\n"
    "       gloomhaunt-maze replay [--verify] FILE...   play recorded games (.ghr) headless and print\n"
    "                                                   each maze's end; --verify fails when a result differs\n"
    "       gloomhaunt-maze --help | --version\n"
    "A number 1 to 26 in place of a file is that built-in maze. --force replaces an existing output.\n"
    "Exit status: 0 all well, 1 a maze or file problem, 2 a usage error.\n";

// Tells which command went wrong and where to look, then returns the usage status.
int usage_fault(const char* command, const std::string& what) {
  std::fprintf(stderr, "gloomhaunt-maze%s%s: %s (see gloomhaunt-maze --help)\n", command ? " " : "",
               command ? command : "", what.c_str());
  return kUsageFault;
}

// A whole decimal number from 0 to `high`.
bool parse_count(const char* text, unsigned long long high, unsigned long long& value) {
  if (!*text || text[0] == '-') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoull(text, &end, 10);
  return *end == '\0' && errno == 0 && value <= high;
}

// A bare number 1 to 26 that names no file is that built-in maze: 0, or the
// maze's number.
int built_in_maze(const std::string& arg) {
  struct stat st;
  unsigned long long n = 0;
  if (stat(arg.c_str(), &st) == 0 || !parse_count(arg.c_str(), kBuiltInMazeCount, n)) return 0;
  return static_cast<int>(n);
}

// "built-in maze 3 "Crossroads"": the name comes from the text's first comment.
std::string built_in_label(int n) {
  const std::string text = kBuiltInMazeTexts[n - 1];
  std::string label = "built-in maze " + std::to_string(n);
  const std::size_t open = text.find('"'), end_of_line = text.find('\n');
  if (text.compare(0, 2, "//") == 0 && open < end_of_line) {
    const std::size_t close = text.find('"', open + 1);
    if (close < end_of_line) label += " " + text.substr(open, close - open + 1);
  }
  return label;
}

// The bytes of a plain file of at most kMostInputBytes; prints why not and
// returns false otherwise.
bool read_input(const char* path, std::string& bytes) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "%s: cannot open it: %s\n", path, std::strerror(errno));
    return false;
  }
  struct stat st;
  const char* refusal = nullptr;
  if (fstat(fd, &st) != 0) refusal = std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) refusal = "a directory, not a maze";
  else if (!S_ISREG(st.st_mode)) refusal = "not a plain file, so not a maze";
  bytes.clear();
  char block[4096];
  while (!refusal) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) refusal = std::strerror(errno);
    if (n <= 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
    if (bytes.size() > kMostInputBytes) refusal = "over 64 KiB, too large for a maze";
  }
  close(fd);
  if (!refusal) return true;
  std::fprintf(stderr, "%s: %s\n", path, refusal);
  return false;
}

// Maze text is printable (UTF-8 allowed); a map file's words always hold control bytes.
bool looks_like_text(const std::string& bytes) {
  for (unsigned char ch : bytes)
    if ((ch < 32 && ch != '\n' && ch != '\r' && ch != '\t') || ch == 127) return false;
  return true;
}

// One maze as a command takes it: from a file, or built in.
struct LoadedMaze {
  std::string name;  // as messages name it
  bool is_text = false;
  MazeSource source;  // the lines of a text
  MapRecord map;
  int built_in = 0;
};

// A map file is exactly one record: dump and check take the same files.
bool decode_map_file(const std::string& name, const std::string& bytes, MapRecord& map) {
  if (bytes.size() != kMapRecordBytes) {
    std::fprintf(stderr, "%s: not a maze text, and %zu bytes where a map file holds %zu\n",
                 name.c_str(), bytes.size(), kMapRecordBytes);
    return false;
  }
  decode_map_record(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), map);
  return true;
}

// Reads maze text, printing its faults as file:line:column.
bool parse_source(LoadedMaze& maze, const std::string& text) {
  std::vector<TextError> errors;
  maze.is_text = true;
  if (!parse_maze_text(text, maze.source, errors)) {
    for (const TextError& e : errors)
      std::fprintf(stderr, "%s:%d:%d: %s\n", maze.name.c_str(), e.line, e.column, e.message.c_str());
    return false;
  }
  maze.map = maze.source.map;
  return true;
}

// Reads a built-in maze, a map file or maze text, printing what stops it.
bool load_maze(const std::string& arg, LoadedMaze& maze) {
  maze = LoadedMaze();
  maze.built_in = built_in_maze(arg);
  if (maze.built_in) {
    maze.name = built_in_label(maze.built_in);
    return parse_source(maze, kBuiltInMazeTexts[maze.built_in - 1]);
  }
  maze.name = arg;
  std::string bytes;
  if (!read_input(arg.c_str(), bytes)) return false;
  if (!looks_like_text(bytes)) return decode_map_file(maze.name, bytes, maze.map);
  return parse_source(maze, bytes);
}

// Prints every problem the checks find; returns how many.
int report_problems(const LoadedMaze& maze) {
  const std::vector<MazeProblem> problems = check_maze(maze.map);
  const char* name = maze.name.c_str();
  for (const MazeProblem& p : problems) {
    if (maze.is_text) {
      int line = 0, column = 0;
      locate_problem(maze.source, p, line, column);
      std::fprintf(stderr, "%s:%d:%d: %s\n", name, line, column, p.message.c_str());
    } else if (p.x >= 0) {
      // A map file has no lines: name the tile by its column and row.
      std::fprintf(stderr, "%s: tile %d, %d: %s\n", name, p.x, p.y, p.message.c_str());
    } else {
      std::fprintf(stderr, "%s: header: %s\n", name, p.message.c_str());
    }
  }
  return static_cast<int>(problems.size());
}

// Whether `output` may be written: never over an input (also through links),
// over another existing file only when forced.
bool may_write(const char* output, const std::vector<const char*>& inputs, bool force) {
  struct stat out;
  if (stat(output, &out) != 0) return true;
  for (const char* input : inputs) {
    struct stat in;
    if (stat(input, &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
      std::fprintf(stderr, "%s: is the input %s itself: name another file to write\n", output, input);
      return false;
    }
  }
  if (!S_ISREG(out.st_mode)) {
    std::fprintf(stderr, "%s: not a plain file, so not written\n", output);
    return false;
  }
  if (!force) {
    std::fprintf(stderr, "%s: already exists: give --force to replace it\n", output);
    return false;
  }
  return true;
}

// Writes through the game's careful save, saying why when it fails.
bool write_output(const char* path, const unsigned char* bytes, std::size_t size) {
  errno = 0;
  if (write_file_safely(path, bytes, size)) return true;
  std::fprintf(stderr, "%s: cannot write it: %s\n", path,
               errno ? std::strerror(errno) : "the file was left as it was");
  return false;
}

// The words of a command line after the command: --force taken out.
struct CommandArgs {
  std::vector<const char*> files;
  bool force = false;
};

// Returns 0, or the usage status after saying what is wrong.
int split_args(const char* command, int argc, char** argv, bool takes_force, CommandArgs& args) {
  for (int i = 2; i < argc; ++i) {
    if (takes_force && std::strcmp(argv[i], "--force") == 0) {
      args.force = true;
    } else if (argv[i][0] == '-' && argv[i][1] == '-') {
      return usage_fault(command, std::string("unknown option ") + argv[i]);
    } else {
      args.files.push_back(argv[i]);
    }
  }
  return kOk;
}

int compile_maze(int argc, char** argv) {
  CommandArgs args;
  if (const int fault = split_args("compile", argc, argv, true, args)) return fault;
  if (args.files.size() != 2) return usage_fault("compile", "takes a maze text and the map file to write");
  LoadedMaze maze;
  if (!load_maze(args.files[0], maze)) return kMazeFault;
  if (!maze.is_text) {
    std::fprintf(stderr, "%s: a map file already, not a maze text (dump turns it into one)\n",
                 maze.name.c_str());
    return kMazeFault;
  }
  // What check refuses is never written.
  if (report_problems(maze) > 0) return kMazeFault;
  if (!may_write(args.files[1], {args.files[0]}, args.force)) return kMazeFault;
  unsigned char bytes[kMapRecordBytes];
  encode_map_record(maze.map, bytes);
  return write_output(args.files[1], bytes, sizeof bytes) ? kOk : kMazeFault;
}

int dump_map(int argc, char** argv) {
  CommandArgs args;
  if (const int fault = split_args("dump", argc, argv, true, args)) return fault;
  if (args.files.empty() || args.files.size() > 2)
    return usage_fault("dump", "takes a map file and, if not standard output, the text to write");
  LoadedMaze maze;
  std::string text;
  if (const int n = built_in_maze(args.files[0])) {
    text = kBuiltInMazeTexts[n - 1];  // the maze's own text, with its name and comments
  } else {
    std::string bytes;
    if (!read_input(args.files[0], bytes)) return kMazeFault;
    if (looks_like_text(bytes)) {
      std::fprintf(stderr, "%s: a maze text already, not a map file (compile turns it into one)\n",
                   args.files[0]);
      return kMazeFault;
    }
    if (!decode_map_file(args.files[0], bytes, maze.map)) return kMazeFault;
    text = format_maze_text(maze.map);
  }
  if (args.files.size() == 1) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) == 0) return kOk;
    std::fprintf(stderr, "gloomhaunt-maze dump: cannot write the text: %s\n", std::strerror(errno));
    return kMazeFault;
  }
  if (!may_write(args.files[1], {args.files[0]}, args.force)) return kMazeFault;
  return write_output(args.files[1], reinterpret_cast<const unsigned char*>(text.data()), text.size())
             ? kOk
             : kMazeFault;
}

int check_files(int argc, char** argv) {
  CommandArgs args;
  if (const int fault = split_args("check", argc, argv, false, args)) return fault;
  if (args.files.empty()) return usage_fault("check", "name at least one maze file or built-in maze number");
  int faults = 0;
  for (const char* file : args.files) {
    LoadedMaze maze;
    faults += load_maze(file, maze) ? report_problems(maze) : 1;
  }
  return faults == 0 ? kOk : kMazeFault;
}

// playtest: options anywhere among the files.
struct PlaytestArgs {
  std::vector<std::string> files;
  int first_difficulty = 0, last_difficulty = kDifficultyCount - 1;
  int runs = 20;
  std::uint64_t seed = 1;
  PlaytestPlayer player = PlaytestPlayer::kReference;
  std::string record_dir;  // a recording of the first clear per maze and difficulty goes here
};

PlaytestPlayer recording_player = PlaytestPlayer::kReference;

// The tool names a difficulty in small letters.
std::string difficulty_word(int d) {
  std::string word = difficulty_names[d];
  for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return word;
}

constexpr int kMostRuns = 100000;

// Returns 0, or the usage status after one line on the first bad argument.
int parse_playtest_args(int argc, char** argv, PlaytestArgs& args) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--difficulty" && arg != "--runs" && arg != "--seed" && arg != "--player" &&
        arg != "--record") {
      if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-')
        return usage_fault("playtest", "unknown option " + arg);
      args.files.push_back(arg);
      continue;
    }
    if (i + 1 >= argc) return usage_fault("playtest", arg + " needs a value");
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
        words += (d ? ", " : "") + difficulty_word(d);
      }
      if (!known)
        return usage_fault("playtest",
                           "unknown difficulty \"" + name + "\" (" + words + " or all)");
    } else if (arg == "--record") {
      args.record_dir = value;
    } else if (arg == "--player") {
      const std::string name = value;
      if (name == "reference") {
        args.player = PlaytestPlayer::kReference;
      } else if (name == "search") {
        args.player = PlaytestPlayer::kSearch;
      } else {
        return usage_fault("playtest", "unknown player \"" + name + "\" (reference or search)");
      }
    } else if (arg == "--runs") {
      if (!parse_count(value, kMostRuns, n) || n == 0)
        return usage_fault("playtest", "--runs takes a number from 1 to " +
                                           std::to_string(kMostRuns) + ", not \"" + value + "\"");
      args.runs = static_cast<int>(n);
    } else {
      if (!parse_count(value, UINT64_MAX, n))
        return usage_fault("playtest", std::string("--seed takes a whole number, not \"") + value + "\"");
      args.seed = n;
    }
  }
  if (args.files.empty()) return usage_fault("playtest", "name at least one maze file or built-in maze number");
  return kOk;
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
        args.record_dir + "/maze-" + label + "-" + difficulty_word(difficulty) + ".ghr";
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

// A recorded clear's name part: the built-in maze's number, or the file's name
// without its folder and extension.
std::string recording_label(const LoadedMaze& maze) {
  if (maze.built_in) return (maze.built_in < 10 ? "0" : "") + std::to_string(maze.built_in);
  std::string label = maze.name.substr(maze.name.find_last_of('/') + 1);
  return label.substr(0, label.find('.'));
}

int playtest(int argc, char** argv) {
  PlaytestArgs args;
  if (const int fault = parse_playtest_args(argc, argv, args)) return fault;
  // Every file is read before anything is played.
  std::vector<LoadedMaze> mazes(args.files.size());
  for (std::size_t i = 0; i < args.files.size(); ++i)
    if (!load_maze(args.files[i], mazes[i])) return kMazeFault;
  int refused = 0;
  for (const LoadedMaze& maze : mazes) {
    std::printf("%s\n", maze.name.c_str());
    const std::string why = refusal(maze.map);
    if (!why.empty()) {
      std::printf("  not played: %s\n\n", why.c_str());
      ++refused;
      continue;
    }
    std::printf("  %-10s %9s %9s %11s %14s %9s\n", "difficulty", "cleared", "median s", "lives/clear",
                "monsters eaten", "score");
    for (int d = args.first_difficulty; d <= args.last_difficulty; ++d) {
      const PlaytestFigures f = playtest_maze(maze.map, d, args.runs, args.seed, args.player);
      // A figure over the cleared runs has no value when none cleared.
      char cleared[24], seconds[16], lives[16];
      std::snprintf(cleared, sizeof cleared, "%d/%d", f.cleared, f.runs);
      std::snprintf(seconds, sizeof seconds, "-");
      std::snprintf(lives, sizeof lives, "-");
      if (f.cleared) {
        std::snprintf(seconds, sizeof seconds, "%.1f", f.median_seconds);
        std::snprintf(lives, sizeof lives, "%.2f", f.lives_lost_per_clear);
      }
      std::printf("  %-10s %9s %9s %11s %14.2f %9.0f", difficulty_word(d).c_str(), cleared, seconds, lives,
                  f.eaten_per_run, f.median_score);
      if (f.timed_out) std::printf("  (%d stopped at %d s)", f.timed_out, kPlaytestSecondsLimit);
      std::printf("\n");
      if (!args.record_dir.empty() && f.cleared) {
        const std::string recorded = record_first_clear(maze.map, d, args, recording_label(maze));
        if (!recorded.empty()) std::printf("  %-10s recorded a clear: %s\n", "", recorded.c_str());
      }
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return refused == 0 ? kOk : kMazeFault;
}

}  // namespace

int maze_tool_main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return kUsageFault;
  }
  const std::string command = argv[1];
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return kOk;
    }
  }
  if (command == "--version") {
    std::printf("gloomhaunt-maze (Gloomhaunt) %s\n", kGameVersion);
    return kOk;
  }
  if (command == "compile") return compile_maze(argc, argv);
  if (command == "dump") return dump_map(argc, argv);
  if (command == "check") return check_files(argc, argv);
  if (command == "playtest") return playtest(argc, argv);
  if (command == "replay") return replay_command(argc, argv);
  return usage_fault(nullptr, "unknown command \"" + command + "\"");
}
