// Writes the replay set: short games played headless by the reference player
// and recorded, chosen so that together they pass through every event of
// play on every difficulty. Run it when a change of the rules is meant, and
// review the files' new results (see README.md beside it):
//   make_replay_set DIR
#include <cstdio>
#include <string>

#include "game/play_state.h"
#include "game/reference_player.h"
#include "game/replay_player.h"
#include "replay_command.h"
#include "replay_events.h"
#include "shell/game_clock.h"

namespace {

struct Scenario {
  const char* name;
  int difficulty;
  std::uint64_t seed;
  bool music_on;
  int last_level;        // the player quits on reaching the maze after this one
  int maze_seconds;      // and on any maze after this long (0: never)
};

// Each line is one file, NAME.ghr.
const Scenario kScenarios[] = {
    {"easy-mazes-1-3", 0, 11, true, 2, 240},
    {"normal-mazes-1-3", 1, 12, false, 2, 240},
    {"hard-mazes-1-3", 2, 13, true, 2, 240},
};

const Scenario* playing = nullptr;

PassInput scenario_input(int tick) {
  if (play_state.level > playing->last_level) {
    PassInput quit;
    quit.quit = true;
    quit.space = true;
    return quit;
  }
  return reference_player_input(tick);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_replay_set DIR\n");
    return 2;
  }
  static MapRecord built_in[kBuiltInMazeCount];
  if (!load_built_in_mazes(built_in)) return 1;
  int status = 0;
  for (const Scenario& sc : kScenarios) {
    playing = &sc;
    Replay header;
    header.seed = sc.seed;
    header.difficulty = static_cast<std::uint8_t>(sc.difficulty);
    header.sound_on = true;
    header.music_on = sc.music_on;
    header.mazes = ReplayMazes::kBuiltIn;
    header.built_in_checksum = built_in_set_checksum(built_in);
    ScriptedPlayer player;
    player.input = scenario_input;
    player.begin_maze = reset_reference_player;
    player.maze_tick_limit = sc.maze_seconds * kTicksPerSecond;
    const Replay replay = record_scripted_game(header, built_in, player);
    const std::string path = std::string(argv[1]) + "/" + sc.name + ".ghr";
    if (!write_replay_file(path.c_str(), replay)) {
      std::fprintf(stderr, "%s: cannot write\n", path.c_str());
      status = 1;
      continue;
    }
    ReplayEvents events;
    const ReplayOutcome out = play_counting_events(replay, built_in, events);
    std::printf("%s: %zu bytes, maze %d, score %d, %.1f s, %s%s\n", path.c_str(), encode_replay(replay).size(),
                replay.result.level + 1, replay.result.score,
                static_cast<double>(replay.result.ticks) / kTicksPerSecond, events.summary().c_str(),
                out.matches(replay.result) ? "" : " (PLAYS DIFFERENTLY)");
  }
  return status;
}
