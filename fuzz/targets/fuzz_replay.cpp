// A recorded game from any bytes: the decoder, and what decodes played again
// headless on the built-in mazes or the recorded maze.
#include <cstdlib>

#include "fuzz_targets.h"
#include "rules/replay_player.h"
#include "replay_command.h"

namespace {

// Longer recordings are decoded but not played: a pass costs little, yet a
// million of them would slow the fuzzer to a crawl without finding more.
constexpr std::uint64_t kMostPassesPlayed = 200000;

}  // namespace

int fuzz_replay(const uint8_t* data, std::size_t size) {
  static MapRecord built_in[kBuiltInMazeCount];
  static std::uint32_t checksum = 0;
  static bool loaded = false;
  if (!loaded) {
    if (!load_built_in_mazes(built_in)) std::abort();
    checksum = built_in_set_checksum(built_in);
    loaded = true;
  }
  Replay replay;
  if (decode_replay(data, size, replay) != ReplayError::kNone) return 0;
  std::uint64_t passes = 0;
  for (const ReplayRun& run : replay.runs) passes += run.count;
  if (passes > kMostPassesPlayed) return 0;
  // Any version and checksum is played, so that the fuzzer need not find them;
  // the recorded maze must still be one the game would play.
  replay.game_version = kReplayGameVersion;
  replay.built_in_checksum = checksum;
  if (!replay_refusal(replay, checksum).empty()) return 0;
  const ReplayOutcome out = play_replay(replay, built_in);
  if (out.mazes.empty()) std::abort();  // every game plays at least one maze
  return 0;
}
