// The high-score file "kiv.hsc": its byte layout, short and damaged files,
// the defaults, and a save that never costs the old file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "records/high_score_table.h"
#include "support/headless.h"
#include "support/scratch.h"

namespace {

HighScoreTable sample_table() {
  HighScoreTable t;
  std::memset(&t, 0, sizeof t);
  for (int k = 0; k < kHighScoreCount; ++k) {
    t.entries[k].score = 100000 - 1000 * k;
    t.entries[k].level = k + 1;
    std::snprintf(t.entries[k].name, sizeof t.entries[k].name, "Player %d", k);
  }
  t.entries[3].score = -2;  // contents are not checked
  return t;
}

// Each test runs in a scratch directory, the game's working directory.
class HighScoreFileTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    scratch.enter();
    std::memset(&high_scores, 0, sizeof high_scores);
  }
  ScratchDir scratch;
};

TEST_F(HighScoreFileTest, EntriesAreLittleEndianAtTwentyFourByteSteps) {
  HighScoreTable t = sample_table();
  unsigned char bytes[kHighScoreFileBytes];
  encode_high_scores(t, bytes);
  // entry 1: score 99000 = 0x000182B8, level 2, then the name
  const unsigned char entry1[] = {0xB8, 0x82, 0x01, 0x00, 2, 0, 0, 0, 'P', 'l', 'a', 'y'};
  EXPECT_EQ(0, std::memcmp(entry1, bytes + 24, sizeof entry1));
  const unsigned char minus_two[] = {0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(0, std::memcmp(minus_two, bytes + 72, 4));

  HighScoreTable back;
  std::memset(&back, 0x55, sizeof back);
  decode_high_scores(bytes, sizeof bytes, back);
  EXPECT_EQ(0, std::memcmp(&t, &back, sizeof t));
}

TEST_F(HighScoreFileTest, ShortFileFillsFromTheStartAndKeepsTheRest) {
  HighScoreTable t = sample_table();
  unsigned char bytes[kHighScoreFileBytes];
  encode_high_scores(t, bytes);
  HighScoreTable back;
  std::memset(&back, 0, sizeof back);
  back.entries[1].level = 0x7F7F7F7F;
  back.entries[2].score = 77;
  decode_high_scores(bytes, 30, back);  // entry 0 whole, entry 1's score and half its level
  EXPECT_EQ(t.entries[0].score, back.entries[0].score);
  EXPECT_STREQ(t.entries[0].name, back.entries[0].name);
  EXPECT_EQ(t.entries[1].score, back.entries[1].score);
  EXPECT_EQ(0x7F7F0002, back.entries[1].level);
  EXPECT_EQ(77, back.entries[2].score);
  EXPECT_STREQ("", back.entries[1].name);
}

TEST_F(HighScoreFileTest, NameWithoutTerminatorIsCutAtFifteen) {
  unsigned char bytes[kHighScoreFileBytes] = {};
  std::memcpy(bytes + 8, "ABCDEFGHIJKLMNOP", 16);
  decode_high_scores(bytes, sizeof bytes, high_scores);
  EXPECT_STREQ("ABCDEFGHIJKLMNO", high_scores.entries[0].name);
}

TEST_F(HighScoreFileTest, ResetCopiesTheDefaultNameAndKeepsTheLastFiveBytes) {
  for (HighScoreEntry& e : high_scores.entries) std::memset(e.name, 'Z', sizeof e.name);
  reset_high_scores();
  for (const HighScoreEntry& e : high_scores.entries) {
    EXPECT_EQ(0, e.score);
    EXPECT_EQ(1, e.level);
    EXPECT_EQ(0, std::memcmp("Kiv-Killer\0ZZZZZ", e.name, 16));
  }
}

TEST_F(HighScoreFileTest, MissingFileGivesDefaultsAndSavingWritesThem) {
  load_high_scores();
  EXPECT_EQ(1, high_scores.entries[14].level);
  EXPECT_STREQ("Kiv-Killer", high_scores.entries[14].name);
  EXPECT_FALSE(file_exists("kiv.hsc", FA_ALL, nullptr)) << "nothing is written on loading";
  save_high_scores();
  const std::string bytes = read_file("kiv.hsc");
  ASSERT_EQ(kHighScoreFileBytes, bytes.size());
  const unsigned char entry[24] = {0, 0, 0, 0, 1, 0, 0, 0, 'K', 'i', 'v', '-', 'K', 'i', 'l', 'l', 'e', 'r'};
  for (int k = 0; k < kHighScoreCount; ++k) EXPECT_EQ(0, std::memcmp(entry, &bytes[24 * k], 24)) << k;
}

TEST_F(HighScoreFileTest, SavedTableLoadsBackAndShortFileLeavesZeros) {
  high_scores = sample_table();
  save_high_scores();
  std::memset(&high_scores, 0, sizeof high_scores);
  load_high_scores();
  HighScoreTable t = sample_table();
  EXPECT_EQ(0, std::memcmp(&t, &high_scores, sizeof t));

  std::string bytes = read_file("kiv.hsc");
  bytes.resize(48);
  write_file("kiv.hsc", bytes);
  std::memset(&high_scores, 0, sizeof high_scores);
  load_high_scores();
  EXPECT_EQ(t.entries[1].score, high_scores.entries[1].score);
  EXPECT_EQ(0, high_scores.entries[2].score);
  EXPECT_EQ(0, high_scores.entries[2].level);
  EXPECT_STREQ("", high_scores.entries[14].name);
}

TEST_F(HighScoreFileTest, FailedSaveLeavesTheOldFileWhole) {
  const std::string old(kHighScoreFileBytes, '\x11');
  write_file("kiv.hsc", old);
  high_scores = sample_table();
  {
    FileSizeLimit full(100);
    save_high_scores();
  }
  EXPECT_EQ(old, read_file("kiv.hsc"));
  EXPECT_FALSE(file_exists("kiv.hsc.new", FA_ALL, nullptr)) << "no file left beside it";

  save_high_scores();
  EXPECT_NE(old, read_file("kiv.hsc"));
}

TEST_F(HighScoreFileTest, ReadOnlyFileIsNotReplaced) {
  // Root writes any file: the player here is an ordinary user.
  const std::string old(kHighScoreFileBytes, '\x22');
  ASSERT_TRUE(write_protected_file("kiv.hsc", old));
  high_scores = sample_table();
  EXPECT_EQ(0, run_in_child(
                   [] {
                     save_high_scores();
                     return 0;
                   },
                   kOrdinaryUser));
  EXPECT_EQ(old, read_file("kiv.hsc"));
}

HighScoreTable defaults() {
  reset_high_scores();
  return high_scores;
}

// Places a score with its name, as the name entry leaves it.
void enter(HighScoreTable& table, int score, const char* name) {
  const int place = place_high_score(table, score, 3);
  ASSERT_GE(place, 0);
  std::snprintf(table.entries[place].name, sizeof table.entries[place].name, "%s", name);
}

std::vector<std::string> names_on_disk() {
  std::memset(&high_scores, 0, sizeof high_scores);
  load_high_scores();
  std::vector<std::string> names;
  for (const HighScoreEntry& e : high_scores.entries) {
    if (e.score > 0) names.push_back(e.name);
  }
  return names;
}

// Two games share the file: each save merges the table on disk with the
// game's own, so what the other game saved since it started is kept, and an
// entry both hold is not doubled. A reset is the one save that replaces.
TEST_F(HighScoreFileTest, ASaveKeepsWhatAnotherGameSaved) {
  using Names = std::vector<std::string>;
  const struct {
    const char* what;
    Names ours;  // entered in this game since it loaded the defaults
    bool reset;
    Names on_disk;
  } cases[] = {
      {"this game leaves with its stale table", {}, false, {"Alpha"}},
      {"this game enters a better score", {"Bravo"}, false, {"Bravo", "Alpha"}},
      {"this game loaded Alpha too", {"Alpha", "Bravo"}, false, {"Bravo", "Alpha"}},
      {"this game's player resets the table", {}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HighScoreTable other = defaults();
    enter(other, 5000, "Alpha");  // the other game's score, saved at once
    high_scores = other;
    save_high_scores();

    HighScoreTable ours = defaults();
    int score = 9000;
    for (const std::string& name : c.ours) {
      enter(ours, name == "Alpha" ? 5000 : score--, name.c_str());
    }
    high_scores = ours;
    if (c.reset) reset_high_scores();
    save_high_scores(!c.reset);
    const HighScoreTable after_save = high_scores;
    EXPECT_EQ(c.on_disk, names_on_disk());
    EXPECT_EQ(0, std::memcmp(&after_save, &high_scores, sizeof high_scores))
        << "the game's table is what is on disk";
  }
}

// Games saving at the same moment: none of their scores is lost.
TEST_F(HighScoreFileTest, GamesSavingTogetherLoseNothing) {
  constexpr int kGames = 3, kScoresEach = 5;
  reset_high_scores();
  save_high_scores();
  std::vector<pid_t> games;
  for (int g = 0; g < kGames; ++g) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      reset_high_scores();  // each started before any score was saved
      for (int k = 0; k < kScoresEach; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "Game%d-%d", g, k);
        const int place = place_high_score(high_scores, 1000 * (g + 1) + k, 1);
        if (place >= 0) std::snprintf(high_scores.entries[place].name, 16, "%s", name);
        save_high_scores();
      }
      _exit(0);
    }
    games.push_back(pid);
  }
  for (pid_t pid : games) {
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(static_cast<std::size_t>(kGames * kScoresEach), names_on_disk().size());
}

// While another game holds the lock for long, a save gives up at once, says
// so on the console once, and the next save writes the table kept in memory.
TEST_F(HighScoreFileTest, ASaveThatFailsSaysSoOnceAndTheNextOneWrites) {
  reset_high_scores();
  save_high_scores();
  enter(high_scores, 7000, "Kept");
  const int held = open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(0, flock(held, LOCK_EX));
  testing::internal::CaptureStdout();
  save_high_scores();
  save_high_scores();
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ("Error saving file: kiv.hsc (the scores are kept for the next save)\n", said);
  EXPECT_EQ(std::vector<std::string>{}, names_on_disk());
  enter(high_scores, 7000, "Kept");  // the load above replaced the table in memory
  close(held);
  testing::internal::CaptureStdout();
  save_high_scores();
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_EQ(std::vector<std::string>{"Kept"}, names_on_disk());
}

// A directory or a named pipe named kiv.hsc stops start-up with the message,
// as the game could never save its scores there.
TEST_F(HighScoreFileTest, AnythingButAPlainFileIsRefusedAtStartUp) {
  const struct {
    const char* what;
    int (*make)();
  } cases[] = {
      {"directory", [] { return mkdir("kiv.hsc", 0755); }},
      {"named pipe", [] { return mkfifo("kiv.hsc", 0644); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(0, c.make());
    EXPECT_EXIT(load_high_scores(), testing::ExitedWithCode(1), "");
    ASSERT_EQ(0, system("rm -rf kiv.hsc"));
  }
}

}  // namespace
