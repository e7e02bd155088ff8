// Recorded games to bytes and back, and every way a damaged file is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rules/replay_format.h"
#include "support/scratch.h"

namespace {

// The run counts 1, 300 and 70000 need one, two and three bytes at seven bits a byte, and lateness
// 128 is the first value that needs two. The first run is kept to a one-byte count without
// lateness because the damages below patch it at fixed offsets.
Replay sample_replay(ReplayMazes mazes) {
  Replay r;
  r.seed = 0x0123456789abcdefULL;
  r.difficulty = 2;
  r.sound_on = true;
  r.music_on = false;
  r.start_player_move = 3;
  r.start_frightened_timer = 57;
  r.mazes = mazes;
  r.built_in_checksum = 0xdeadbeef;
  r.custom_map.home_x = 10;
  r.custom_map.tiles[3][4] = 701;
  r.custom_map.item_values[7] = -2;
  r.result.score = 123456;
  r.result.lives = 2;
  r.result.level = 25;
  r.result.dots_left = 7;
  r.result.ticks = 200000;
  r.result.draws = 99999;
  r.result.player_x = -5;
  r.result.player_y = 420;
  r.result.monster_xy = {1, 2, 3, 4};
  r.runs = {{1, kReplayRight, 0}, {300, kReplaySpace | kReplayQuit, 0}, {70000, 0, 128}};
  return r;
}

// Leaves out the checksum and the custom map: which of them a file carries depends on the maze
// source, so the caller checks those. The ASSERT on the sizes leaves only this helper, before the
// loop could index past the shorter list.
void expect_same(const Replay& a, const Replay& b) {
  EXPECT_EQ(a.game_version, b.game_version);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.difficulty, b.difficulty);
  EXPECT_EQ(a.sound_on, b.sound_on);
  EXPECT_EQ(a.music_on, b.music_on);
  EXPECT_EQ(a.start_player_move, b.start_player_move);
  EXPECT_EQ(a.start_frightened_timer, b.start_frightened_timer);
  EXPECT_EQ(a.mazes, b.mazes);
  EXPECT_TRUE(a.result == b.result);
  ASSERT_EQ(a.runs.size(), b.runs.size());
  for (std::size_t i = 0; i < a.runs.size(); ++i) {
    EXPECT_EQ(a.runs[i].count, b.runs[i].count);
    EXPECT_EQ(a.runs[i].keys, b.runs[i].keys);
    EXPECT_EQ(a.runs[i].late_ticks, b.runs[i].late_ticks);
  }
}

TEST(ReplayFormat, RoundTripsBothMazeSources) {
  for (ReplayMazes mazes : {ReplayMazes::kBuiltIn, ReplayMazes::kCustom}) {
    const Replay r = sample_replay(mazes);
    const std::vector<std::uint8_t> bytes = encode_replay(r);
    Replay back;
    ASSERT_EQ(decode_replay(bytes.data(), bytes.size(), back), ReplayError::kNone);
    expect_same(r, back);
    if (mazes == ReplayMazes::kBuiltIn) {
      EXPECT_EQ(back.built_in_checksum, 0xdeadbeefu);
    } else {
      EXPECT_EQ(back.custom_map.home_x, 10);
      EXPECT_EQ(back.custom_map.tiles[3][4], 701);
      EXPECT_EQ(back.custom_map.item_values[7], -2);
    }
  }
}

// The fixed layout, byte for byte as docs/replay-format.md gives it.
TEST(ReplayFormat, HeaderIsLittleEndianAtItsOffsets) {
  // The version text has a variable length and everything behind it moves with it, so it is pinned
  // to four characters. The seed then starts at 4 + 2 + 1 + 4 = 11, the difficulty lies at 19 and
  // the checksum at 27 to 30. The switches byte is 1 because sound is on and music off.
  Replay r = sample_replay(ReplayMazes::kBuiltIn);
  r.game_version = "1.01";
  const std::vector<std::uint8_t> b = encode_replay(r);
  const std::vector<std::uint8_t> head = {'G', 'H', 'R', 'P', 1, 0, 4, '1', '.', '0', '1',
                                          0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01,
                                          2, 1, 3, 57, 0, 0, 0, 0, 0xef, 0xbe, 0xad, 0xde};
  // Must stop the test here, since the comparison below copies head.size() bytes out of b.
  ASSERT_GE(b.size(), head.size());
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin(), b.begin() + head.size()), head);
}

// Five equal passes become one run of 5. A change of lateness alone starts the second run, and a
// change of keys alone the third.
TEST(ReplayFormat, RunsJoinWhileKeysAndLatenessStay) {
  std::vector<ReplayRun> runs;
  for (int i = 0; i < 5; ++i) append_replay_pass(runs, kReplayUp, 0);
  append_replay_pass(runs, kReplayUp, 2);
  append_replay_pass(runs, kReplayLeft, 2);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].count, 5u);
  EXPECT_EQ(runs[1].count, 1u);
}

// A good file changed in one place, and the error it must give.
struct Damage {
  const char* what;
  // A plain function pointer, so the lambdas in the table can capture nothing and work from the
  // constant offsets below.
  void (*change)(std::vector<std::uint8_t>& bytes);
  ReplayError expected;
};

// Offsets in the sample (version text "1.01", built-in set).
constexpr std::size_t kDifficultyAt = 19, kSwitchesAt = 20, kMoveAt = 21, kSourceAt = 26;
// The checksum fills 27 to 30, so the result starts at 31 and its monster count lies at 59.
constexpr std::size_t kMonsterCountAt = 31 + 28;  // after the 4-byte checksum and the result's fixed part
// One count byte and the sample's four monster coordinates at two bytes each put the run count at
// 59 + 1 + 8 = 68. A monster added to the sample moves it.
constexpr std::size_t kRunCountAt = kMonsterCountAt + 1 + 8;

// The run count takes four bytes, so the first run starts at kRunCountAt + 4 with its one-byte
// pass count, followed by its keys byte. The bytes 1, 0, 0x10 make a run count of 0x100001 =
// 1048577. The frightened time turns negative through the sign bit in its highest byte, kMoveAt +
// 4.
const Damage kDamages[] = {
    {"empty", [](std::vector<std::uint8_t>& b) { b.clear(); }, ReplayError::kNotReplay},
    {"other magic", [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }, ReplayError::kNotReplay},
    {"format 0", [](std::vector<std::uint8_t>& b) { b[4] = 0; }, ReplayError::kNotReplay},
    {"newer format", [](std::vector<std::uint8_t>& b) { b[4] = 2; }, ReplayError::kNewerFormat},
    {"cut in the header", [](std::vector<std::uint8_t>& b) { b.resize(15); }, ReplayError::kTruncated},
    {"cut in the runs", [](std::vector<std::uint8_t>& b) { b.pop_back(); }, ReplayError::kTruncated},
    {"empty version text", [](std::vector<std::uint8_t>& b) { b.erase(b.begin() + 6 + 1, b.begin() + 6 + 5), b[6] = 0; },
     ReplayError::kBadVersionText},
    {"control byte in the version", [](std::vector<std::uint8_t>& b) { b[8] = '\n'; }, ReplayError::kBadVersionText},
    {"difficulty 3", [](std::vector<std::uint8_t>& b) { b[kDifficultyAt] = 3; }, ReplayError::kBadSettings},
    {"unknown switch", [](std::vector<std::uint8_t>& b) { b[kSwitchesAt] |= 4; }, ReplayError::kBadSettings},
    {"unknown move", [](std::vector<std::uint8_t>& b) { b[kMoveAt] = 5; }, ReplayError::kBadSettings},
    {"negative frightened time", [](std::vector<std::uint8_t>& b) { b[kMoveAt + 4] = 0x80; }, ReplayError::kBadSettings},
    {"unknown maze source", [](std::vector<std::uint8_t>& b) { b[kSourceAt] = 2; }, ReplayError::kBadMazeSource},
    {"21 monsters", [](std::vector<std::uint8_t>& b) { b[kMonsterCountAt] = 21; }, ReplayError::kBadResult},
    {"more runs than bytes", [](std::vector<std::uint8_t>& b) { b[kRunCountAt] = 200; }, ReplayError::kTruncated},
    {"a million and one runs",
     [](std::vector<std::uint8_t>& b) { b[kRunCountAt] = 1, b[kRunCountAt + 1] = 0, b[kRunCountAt + 2] = 0x10; },
     ReplayError::kTooLong},
    {"run of no passes", [](std::vector<std::uint8_t>& b) { b[kRunCountAt + 4] = 0; }, ReplayError::kBadRun},
    {"lateness 0 written out",
     [](std::vector<std::uint8_t>& b) {
       // The top bit of the keys byte says that a lateness follows. A lateness of 0 is expressed
       // by leaving that bit clear, so an explicit 0 is refused.
       b[kRunCountAt + 5] |= 0x80;
       b.insert(b.begin() + kRunCountAt + 6, 0);
     },
     ReplayError::kBadRun},
    {"count past 32 bits",
     [](std::vector<std::uint8_t>& b) {
       // Seven bits a byte, lowest first: four bytes carry 28 bits, which leaves room for four
       // more in the fifth. 0x7f there sets seven, making a 35-bit number. The old one-byte count
       // is erased first so that the keys byte still follows the count.
       const std::uint8_t huge[] = {0xff, 0xff, 0xff, 0xff, 0x7f};
       b.erase(b.begin() + kRunCountAt + 4);
       b.insert(b.begin() + kRunCountAt + 4, huge, huge + 5);
     },
     ReplayError::kBadRun},
    {"billions of passes",
     [](std::vector<std::uint8_t>& b) {
       // With 0x0f in the fifth byte the count is 2^32 - 1. It still fits 32 bits, so the number
       // itself is well formed and the refusal has to come from the limit on passes.
       const std::uint8_t huge[] = {0xff, 0xff, 0xff, 0xff, 0x0f};
       b.erase(b.begin() + kRunCountAt + 4);
       b.insert(b.begin() + kRunCountAt + 4, huge, huge + 5);
     },
     ReplayError::kTooLong},
    {"lateness past its limit",
     [](std::vector<std::uint8_t>& b) {
       // The groups add up as 1 + 4 * 2^28. The value fits 32 bits, so it is refused for its size
       // and not for its encoding.
       const std::uint8_t late[] = {0x81, 0x80, 0x80, 0x80, 0x04};  // 2^30 + 1
       b[kRunCountAt + 5] |= 0x80;
       b.insert(b.begin() + kRunCountAt + 6, late, late + 5);
     },
     ReplayError::kBadRun},
    {"bytes past the end", [](std::vector<std::uint8_t>& b) { b.push_back(0); }, ReplayError::kTrailingBytes},
};

// Each damage works on a fresh copy of the good bytes, so no case sees another's change. The
// version is pinned again because the offsets above count on its four characters.
TEST(ReplayFormat, DamagedFilesGiveTheirError) {
  Replay r = sample_replay(ReplayMazes::kBuiltIn);
  r.game_version = "1.01";
  const std::vector<std::uint8_t> good = encode_replay(r);
  for (const Damage& d : kDamages) {
    std::vector<std::uint8_t> bytes = good;
    d.change(bytes);
    Replay back;
    EXPECT_EQ(decode_replay(bytes.data(), bytes.size(), back), d.expected) << d.what;
  }
}

// The custom source puts the map into the file, so cuts inside the map are tried too. Only a
// refusal is asked for, since the error depends on the place: no bytes at all are no replay, while
// a cut further on is a truncated one.
TEST(ReplayFormat, EveryCutOfAGoodFileIsRefused) {
  const std::vector<std::uint8_t> good = encode_replay(sample_replay(ReplayMazes::kCustom));
  for (std::size_t n = 0; n < good.size(); ++n) {
    Replay back;
    EXPECT_NE(decode_replay(good.data(), n, back), ReplayError::kNone) << n << " bytes";
  }
}

TEST(ReplayFormat, FilesOnDisk) {
  const ScratchDir dir;
  const std::string path = dir.path() + "/game.ghr";
  const Replay r = sample_replay(ReplayMazes::kCustom);
  ASSERT_TRUE(write_replay_file(path.c_str(), r));
  Replay back;
  ASSERT_EQ(read_replay_file(path.c_str(), back), ReplayError::kNone);
  expect_same(r, back);

  Replay none;
  EXPECT_EQ(read_replay_file((dir.path() + "/missing.ghr").c_str(), none), ReplayError::kCannotRead);
  EXPECT_EQ(read_replay_file(dir.path().c_str(), none), ReplayError::kCannotRead);  // a directory
  EXPECT_EQ(read_replay_file("/dev/zero", none), ReplayError::kCannotRead);        // never read to its end
  const std::string huge = dir.path() + "/huge.ghr";
  std::FILE* f = std::fopen(huge.c_str(), "wb");
  ASSERT_TRUE(f);
  // Seeking to the limit and writing one byte gives a file of kReplayFileMaxBytes + 1 bytes, the
  // smallest size over the limit, without writing out all the bytes before it.
  ASSERT_EQ(std::fseek(f, static_cast<long>(kReplayFileMaxBytes), SEEK_SET), 0);
  std::fputc(0, f);
  std::fclose(f);
  EXPECT_EQ(read_replay_file(huge.c_str(), none), ReplayError::kTooLarge);
}

}  // namespace
