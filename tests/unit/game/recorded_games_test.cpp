// The game's recordings on disk: last.ghr after every game, a failed write
// that changes nothing else, and the kept games following the table's rows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "records/high_score_table.h"
#include "records/recorded_games.h"
#include "rules/replay_format.h"
#include "rules/random_source.h"
#include "support/scratch.h"

namespace {

// Clearing the name and copying at most size - 1 characters keeps it terminated, even when strncpy
// cuts a long name short.
void set_row(int place, int score, int level, const char* name) {
  HighScoreEntry& row = high_scores.entries[place];
  row.score = score;
  row.level = level;
  std::memset(row.name, 0, sizeof row.name);
  std::strncpy(row.name, name, sizeof row.name - 1);
}

// A kept game's file name is built from score, level and the name's bytes in hex: "Ann" gives 41
// 6e 6e, and an empty name leaves nothing after the last dash. The file for 300, level 1 matches
// no row and goes; the last two files do not have that form and stay.
TEST(RecordedGames, KeptGamesFollowTheRowsOfTheTable) {
  ScratchDir dir;
  dir.enter();
  high_scores = HighScoreTable{};
  set_row(0, 500, 3, "Ann");
  set_row(1, 400, 2, "");
  EXPECT_EQ(kept_game_file(500, 3, "Ann"), "kiv-500-3-416e6e.ghr");
  for (const char* f : {"kiv-500-3-416e6e.ghr", "kiv-400-2-.ghr", "kiv-300-1-42.ghr", "kiv-notes.txt", "mine.ghr"})
    write_file(dir.file(f), "x");
  drop_games_of_rows_gone();
  EXPECT_EQ(access("kiv-500-3-416e6e.ghr", F_OK), 0);
  EXPECT_EQ(access("kiv-400-2-.ghr", F_OK), 0);
  EXPECT_NE(access("kiv-300-1-42.ghr", F_OK), 0) << "a row that left the table keeps its game";
  EXPECT_EQ(access("kiv-notes.txt", F_OK), 0);
  EXPECT_EQ(access("mine.ghr", F_OK), 0);
}

TEST(RecordedGames, EveryGameIsWrittenAndAFailedWriteChangesNothingElse) {
  ScratchDir dir;
  dir.enter();
  MapRecord maze;
  // A value to recognise the maze by when it is read back out of the replay.
  maze.home_x = 7;
  start_recorded_game(&maze);
  EXPECT_NE(random_source, nullptr) << "a recorded game draws from its seed";
  finish_recorded_game();
  EXPECT_EQ(random_source, nullptr) << "the random source is as before the game";
  Replay replay;
  ASSERT_EQ(read_replay_file("last.ghr", replay), ReplayError::kNone);
  EXPECT_EQ(replay.mazes, ReplayMazes::kCustom);
  EXPECT_EQ(replay.custom_map.home_x, 7);

  high_scores = HighScoreTable{};
  // The row has to be filled first, since the kept file takes its name from it: 200, level 1 and
  // "Kiv" as 4b6976.
  set_row(0, 200, 1, "Kiv");
  keep_last_game_for_row(0);
  EXPECT_EQ(read_file(dir.file("kiv-200-1-4b6976.ghr")), read_file(dir.file("last.ghr")));

  // A directory the player may not write: the game goes on without its recording.
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  // The child runs as an ordinary user because root may write to a directory whatever its mode.
  // Its result of 0 means that the random source was put back even though nothing could be
  // recorded.
  EXPECT_EQ(0, run_in_child(
                   [&] {
                     unlink("last.ghr");
                     start_recorded_game(&maze);
                     finish_recorded_game();
                     keep_last_game_for_row(0);
                     return random_source == nullptr ? 0 : 1;
                   },
                   kOrdinaryUser));
  chmod(dir.path().c_str(), 0755);
  // Both files still hold the game recorded before the directory was closed.
  EXPECT_EQ(read_file(dir.file("kiv-200-1-4b6976.ghr")), read_file(dir.file("last.ghr")));
}

}  // namespace
