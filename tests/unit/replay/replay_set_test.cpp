// The replay set: every recorded game of tests/replays/ played again must end
// exactly as recorded, and the set must pass through every event of play on
// every difficulty. A meant change of the rules is an update of the set
// (tests/replays/README.md).
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/play_simulation.h"
#include "rules/play_state.h"
#include "rules/reference_player.h"
#include "rules/replay_player.h"
#include "rules/replay_recorder.h"
#include "rules/search_player.h"
#include "shell/game_clock.h"
#include "replay_command.h"
#include "replay_events.h"

namespace {

const std::string kSetDir = std::string(SOURCE_DIR) + "/tests/replays";

std::vector<std::string> replay_set() {
  std::vector<std::string> files;
  if (DIR* d = opendir(kSetDir.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ghr") == 0) files.push_back(kSetDir + "/" + name);
    }
    closedir(d);
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ReplaySet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(load_built_in_mazes(built_in));
    checksum = built_in_set_checksum(built_in);
  }
  static MapRecord built_in[kBuiltInMazeCount];
  static std::uint32_t checksum;
};
MapRecord ReplaySet::built_in[kBuiltInMazeCount];
std::uint32_t ReplaySet::checksum = 0;

TEST_F(ReplaySet, EveryGameEndsAsRecordedAndTheSetCoversEveryEvent) {
  const std::vector<std::string> files = replay_set();
  ASSERT_GE(files.size(), 3u) << "no recordings in " << kSetDir;
  ReplayEvents per_difficulty[3];
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    Replay replay;
    ASSERT_EQ(read_replay_file(path.c_str(), replay), ReplayError::kNone);
    ASSERT_EQ(replay_refusal(replay, checksum), "");
    ReplayEvents events;
    const ReplayOutcome out = play_counting_events(replay, built_in, events);
    const ReplayResult& want = replay.result;
    const ReplayResult& got = out.result;
    EXPECT_FALSE(out.ran_out);
    EXPECT_EQ(out.passes_left, 0u);
    EXPECT_EQ(got.score, want.score);
    EXPECT_EQ(got.lives, want.lives);
    EXPECT_EQ(got.level, want.level);
    EXPECT_EQ(got.dots_left, want.dots_left);
    EXPECT_EQ(got.ticks, want.ticks);
    EXPECT_EQ(got.draws, want.draws);
    EXPECT_EQ(got.player_x, want.player_x);
    EXPECT_EQ(got.player_y, want.player_y);
    EXPECT_EQ(got.monster_xy, want.monster_xy);
    for (int e = 0; e < kReplayEventCount; ++e) per_difficulty[replay.difficulty].count[e] += events.count[e];
  }
  for (int d = 0; d < 3; ++d) {
    for (int e = 0; e < kReplayEventCount; ++e)
      EXPECT_GT(per_difficulty[d].count[e], 0) << "difficulty " << d << ": no " << kReplayEventNames[e];
  }
}

// The comparison sees a change: one run's keys changed plays differently.
TEST_F(ReplaySet, AChangedKeyPlaysDifferently) {
  Replay replay;
  ASSERT_EQ(read_replay_file((kSetDir + "/easy-tour.ghr").c_str(), replay), ReplayError::kNone);
  for (ReplayRun& run : replay.runs) {
    if (run.keys & kReplayLeft) {
      run.keys = kReplayRight;
      break;
    }
  }
  EXPECT_FALSE(play_replay(replay, built_in).matches(replay.result));
}

TEST_F(ReplaySet, OtherVersionsAndOtherMazesAreRefusedInOneLine) {
  Replay replay;
  ASSERT_EQ(read_replay_file((kSetDir + "/hard-maze-1-lost.ghr").c_str(), replay), ReplayError::kNone);
  EXPECT_EQ(replay_refusal(replay, checksum + 1), "recorded with another maps.dat: its mazes are not these");
  replay.game_version = "0.9";
  const std::string why = replay_refusal(replay, checksum);
  EXPECT_NE(why.find("version 0.9"), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos);
}

// A recording that ends before the game does ends the game there.
TEST_F(ReplaySet, KeysThatRunOutEndTheGame) {
  Replay replay;
  ASSERT_EQ(read_replay_file((kSetDir + "/normal-maze-1-then-idle.ghr").c_str(), replay), ReplayError::kNone);
  replay.runs.resize(replay.runs.size() / 2);
  const ReplayOutcome out = play_replay(replay, built_in);
  EXPECT_TRUE(out.ran_out);
  EXPECT_FALSE(out.matches(replay.result));
  EXPECT_EQ(play_state.game_over, -1);
}

// A machine that falls behind wakes passes late: the recording keeps by how
// much, and plays the same again.
int pass_number = 0;
void late_sleep_until(int tick, int frame) {
  virtual_sleep_until(tick, frame);
  // Every seventh pass wakes three ticks after it should have.
  if (++pass_number % 7 == 0) virtual_sleep_until(virtual_ticks() + 3, INT_MAX);
}
PassInput reference_keys() { return reference_player_input(virtual_ticks()); }
void late_begin_maze() {
  reset_virtual_clock();
  reset_reference_player();
  recording_begin_maze();
}
std::uint32_t late_maze_ticks() { return static_cast<std::uint32_t>(virtual_ticks()); }
bool answer_yes() { return true; }

TEST_F(ReplaySet, PassesWokenLatePlayTheSame) {
  Replay& recording = begin_recording(7);
  recording.difficulty = 1;
  recording.mazes = ReplayMazes::kBuiltIn;
  recording.built_in_checksum = checksum;
  PassFeed late = virtual_feed(reference_keys);
  late.sleep_until = late_sleep_until;
  HeadlessGame game;
  game.replay = &recording;
  game.built_in = built_in;
  game.feed = recording_feed(late);
  PassView view;
  view.ask_quit = answer_yes;
  game.view = recording_view(view);
  game.begin_maze = late_begin_maze;
  play_headless_game(game, late_maze_ticks);
  const Replay replay = finish_recording();
  const bool some_late = std::any_of(replay.runs.begin(), replay.runs.end(),
                                     [](const ReplayRun& r) { return r.late_ticks > 0; });
  EXPECT_TRUE(some_late);
  EXPECT_TRUE(play_replay(replay, built_in).matches(replay.result));
}

// The look-ahead player plays forward on copies with dice of its own: its
// game, played again from the keys alone, draws and ends the same, so it
// never touched the game's state or dice while looking ahead.
TEST_F(ReplaySet, TheSearchPlayerLeavesTheGamesDiceAlone) {
  Replay tour;
  ASSERT_EQ(read_replay_file((kSetDir + "/hard-tour.ghr").c_str(), tour), ReplayError::kNone);
  Replay header;
  header.seed = 5;
  header.difficulty = 2;
  header.mazes = ReplayMazes::kCustom;
  header.custom_map = tour.custom_map;
  ScriptedPlayer player;
  player.input = search_player_input;
  player.maze_tick_limit = 120 * kTicksPerSecond;
  reset_search_player(9);
  const Replay replay = record_scripted_game(header, nullptr, player);
  EXPECT_GT(replay.result.draws, 0u);
  EXPECT_TRUE(play_replay(replay, built_in).matches(replay.result));
}

}  // namespace
