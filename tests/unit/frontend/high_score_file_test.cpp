// The high-score file "kiv.hsc": its byte layout, short and damaged files,
// the defaults, and a save that never costs the old file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace
