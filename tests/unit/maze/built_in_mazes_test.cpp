// The built-in mazes: every source passes the checks, and maps.dat holds them in order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "maze/maze_check.h"
#include "maze/maze_text.h"
#include "support/headless.h"

namespace {


// Compiles each numbered maze text into a MazeSource and tests it in two ways: the checker must
// report no problem, and its encoded record must equal the matching object in maps.dat. Both tests
// go through compile_source, so a text that is missing or has parse errors stops the test before
// anything is compared. Texts count from 1 and datafile objects from 0, so object k belongs to
// maze k + 1.
std::string maze_source_path(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "/assets/mazes/%02d.txt", number);
  return std::string(SOURCE_DIR) + name;
}

bool compile_source(int number, MazeSource& source) {
  std::ifstream in(maze_source_path(number));
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<TextError> errors;
  // A file that did not open has its fail bit set but not eof, so both tests are false.
  const bool ok = in.good() || in.eof();
  return ok && parse_maze_text(text.str(), source, errors) && errors.empty();
}

TEST(BuiltInMazes, EverySourcePassesTheChecks) {
  for (int n = 1; n <= kBuiltInMazeCount; ++n) {
    SCOPED_TRACE("maze " + std::to_string(n));
    MazeSource source;
    ASSERT_TRUE(compile_source(n, source));
    for (const MazeProblem& p : check_maze(source.map)) ADD_FAILURE() << p.message;
  }
}

TEST(BuiltInMazes, MapsDatHoldsTheCompiledMazesInOrder) {
  start_headless();
  DATAFILE* maps = load_datafile(RUN_DIR "/maps.dat");
  ASSERT_NE(maps, nullptr);
  int objects = 0;
  while (maps[objects].type != DAT_END) ++objects;
  ASSERT_EQ(objects, kBuiltInMazeCount);
  for (int k = 0; k < kBuiltInMazeCount; ++k) {
    SCOPED_TRACE("object " + std::to_string(k));
    EXPECT_EQ(maps[k].type, DAT_DATA);
    // Must hold before the memcmp below, which reads kMapRecordBytes from the object.
    ASSERT_EQ(maps[k].size, static_cast<long>(kMapRecordBytes));
    MazeSource source;
    ASSERT_TRUE(compile_source(k + 1, source));
    unsigned char expected[kMapRecordBytes];
    encode_map_record(source.map, expected);
    EXPECT_EQ(std::memcmp(maps[k].dat, expected, kMapRecordBytes), 0);
  }
  unload_datafile(maps);
}

}  // namespace
