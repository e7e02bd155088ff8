// gloomhaunt-maze replay: recorded games played headless as fast as they go.
#include "replay_command.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "built_in_mazes.h"
#include "rules/replay_player.h"
#include "maze/maze_text.h"
#include "shell/game_clock.h"

namespace {

// The column widths repeat those of the heading in replay_file, so the two must change together.
// Levels count from 0 and print from 1, so level 0 shows as maze 1.
void print_maze_line(const MazeOutcome& m, bool custom) {
  char maze[16];
  if (custom)
    std::snprintf(maze, sizeof maze, "custom");
  else
    std::snprintf(maze, sizeof maze, "%d", m.level + 1);
  std::printf("  %-6s %9d %5d %9d %9.1f\n", maze, m.score, m.lives, m.dots_left,
              static_cast<double>(m.ticks) / kTicksPerSecond);
}

// Runs only after the outcome failed to match. The checks are independent, so one replay can print
// several lines.
void print_difference(const ReplayOutcome& out, const ReplayResult& recorded) {
  if (out.ran_out) std::printf("  the keys ran out before the game ended\n");
  if (out.passes_left)
    std::printf("  the game ended with %llu recorded passes left\n",
                static_cast<unsigned long long>(out.passes_left));
  const ReplayResult& r = out.result;
  if (r.score != recorded.score) std::printf("  score %d, recorded %d\n", r.score, recorded.score);
  if (r.lives != recorded.lives) std::printf("  lives %d, recorded %d\n", r.lives, recorded.lives);
  if (r.level != recorded.level) std::printf("  maze %d, recorded %d\n", r.level + 1, recorded.level + 1);
  if (r.dots_left != recorded.dots_left)
    std::printf("  dots left %d, recorded %d\n", r.dots_left, recorded.dots_left);
  if (r.ticks != recorded.ticks) std::printf("  ticks %u, recorded %u\n", r.ticks, recorded.ticks);
  if (r.draws != recorded.draws) std::printf("  random draws %u, recorded %u\n", r.draws, recorded.draws);
  // Positions are compared as one group and reported without coordinates, since a game can agree
  // in every number above and still leave its actors elsewhere.
  if (r.player_x != recorded.player_x || r.player_y != recorded.player_y || r.monster_xy != recorded.monster_xy)
    std::printf("  the actors stand elsewhere than recorded\n");
}

// 0 when the recording played (and, verifying, matched), else 1.
int replay_file(const char* path, const MapRecord* built_in, std::uint32_t checksum, bool verify) {
  Replay replay;
  const ReplayError e = read_replay_file(path, replay);
  if (e != ReplayError::kNone) {
    std::fprintf(stderr, "%s: %s\n", path, replay_error_text(e));
    return 1;
  }
  // A file that reads well can still be refused, so this comes before any play; an empty string
  // means it is accepted.
  const std::string why = replay_refusal(replay, checksum);
  if (!why.empty()) {
    std::fprintf(stderr, "%s: %s\n", path, why.c_str());
    return 1;
  }
  const ReplayOutcome out = play_replay(replay, built_in);
  std::printf("%s\n  %-6s %9s %5s %9s %9s\n", path, "maze", "score", "lives", "dots left", "time s");
  for (const MazeOutcome& m : out.mazes) print_maze_line(m, replay.mazes == ReplayMazes::kCustom);
  const bool same = out.matches(replay.result);
  std::printf("  %s\n", same ? "the result is the one recorded" : "the result differs from the one recorded:");
  if (!same) print_difference(out, replay.result);
  std::printf("\n");
  // Flushed for each file, so that its table comes out before any error line the next file writes
  // to standard error.
  std::fflush(stdout);
  // A mismatch is always printed but fails the command only under --verify, while an unreadable or
  // refused file returns 1 either way.
  return verify && !same ? 1 : 0;
}

}  // namespace

// Stops at the first text that fails, with the earlier entries already filled, so the array is
// usable only after true.
bool load_built_in_mazes(MapRecord maps[kBuiltInMazeCount]) {
  for (int i = 0; i < kBuiltInMazeCount; ++i) {
    MazeSource source;
    std::vector<TextError> errors;
    if (!parse_maze_text(kBuiltInMazeTexts[i], source, errors)) {
      std::fprintf(stderr, "built-in maze %d does not read\n", i + 1);
      return false;
    }
    maps[i] = source.map;
  }
  return true;
}

int replay_command(int argc, char** argv) {
  bool verify = false;
  std::vector<const char*> files;
  // Paths are only gathered here and played later, so --verify covers every file wherever it
  // stands on the line.
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verify") == 0) {
      verify = true;
    } else if (std::strncmp(argv[i], "--", 2) == 0) {
      std::fprintf(stderr, "gloomhaunt-maze replay: unknown option %s (see gloomhaunt-maze --help)\n", argv[i]);
      return 2;
    } else {
      // Only a double dash marks an option, so "-x" is taken as a file name.
      files.push_back(argv[i]);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "gloomhaunt-maze replay: name at least one recorded game (see gloomhaunt-maze --help)\n");
    return 2;
  }
  static MapRecord built_in[kBuiltInMazeCount];
  if (!load_built_in_mazes(built_in)) return 2;
  const std::uint32_t checksum = built_in_set_checksum(built_in);
  int status = 0;
  // The OR keeps a failure without stopping the run: statuses 0, 1, 0 give 1, and the third file
  // is still played.
  for (const char* path : files) status |= replay_file(path, built_in, checksum, verify);
  return status;
}
