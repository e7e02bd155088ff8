// Writes the replay set: short games played headless by the reference player
// and recorded, chosen so that together they pass through every event of
// play on every difficulty. Run it when a change of the rules is meant, and
// review the files' new results (see README.md beside it):
//   make_replay_set DIR
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/play_state.h"
#include "rules/reference_player.h"
#include "rules/replay_player.h"
#include "maze/maze_text.h"
#include "replay_command.h"
#include "replay_events.h"
#include "shell/game_clock.h"

namespace {

struct Scenario {
  const char* name;
  int difficulty;
  std::uint64_t seed;
  bool music_on;
  const char* custom;  // maze text beside the set, or null for the built-in mazes
  int idle_from_level;  // from this maze on the player only presses SPACE
};

// Each line is one file, NAME.ghr. The tour (tour.txt) clears a maze with
// monsters eaten, frightened times running out, bonus lives and tunnel
// wraps; the built-in games clear maze 1 (not on Hard), then stand still
// until the monsters have taken every life.
const Scenario kScenarios[] = {
    {"easy-tour", 0, 101, true, "tour.txt", 99},
    {"normal-tour", 1, 102, false, "tour.txt", 99},
    {"hard-tour", 2, 104, true, "tour.txt", 99},
    {"easy-maze-1-then-idle", 0, 201, true, nullptr, 1},
    {"normal-maze-1-then-idle", 1, 202, true, nullptr, 1},
    {"hard-maze-1-lost", 2, 203, false, nullptr, 1},
};

constexpr int kMazeSecondsLimit = 240;

const Scenario* playing = nullptr;

PassInput scenario_input(int tick) {
  if (play_state.level >= playing->idle_from_level) {
    PassInput idle;
    idle.space = play_state.awaiting_space != 0;
    return idle;
  }
  return reference_player_input(tick);
}

bool load_custom(const std::string& path, MapRecord& map) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  MazeSource source;
  std::vector<TextError> errors;
  if (!in || !parse_maze_text(text.str(), source, errors)) {
    std::fprintf(stderr, "%s: cannot read the maze\n", path.c_str());
    return false;
  }
  map = source.map;
  return true;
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
    header.mazes = sc.custom ? ReplayMazes::kCustom : ReplayMazes::kBuiltIn;
    header.built_in_checksum = built_in_set_checksum(built_in);
    if (sc.custom && !load_custom(std::string(argv[1]) + "/" + sc.custom, header.custom_map)) return 1;
    ScriptedPlayer player;
    player.input = scenario_input;
    player.begin_maze = reset_reference_player;
    player.maze_tick_limit = kMazeSecondsLimit * kTicksPerSecond;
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
