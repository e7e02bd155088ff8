// Every input that fuzzing once found a fault with (fuzz/regressions/TARGET/)
// runs through its target again, and so do the seeds the targets start from.
#include <dirent.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch.h"
#include "targets/fuzz_targets.h"

namespace {

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] != '.') files.push_back(dir + "/" + e->d_name);
    }
    closedir(d);
  }
  return files;
}

using FuzzTarget = int (*)(const uint8_t*, std::size_t);

// A file's bytes through a target, as the fuzzer hands them over.
int run(FuzzTarget target, const std::string& bytes) {
  return target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void run_inputs(const char* target, FuzzTarget body) {
  std::string dir = std::string(SOURCE_DIR) + "/fuzz/regressions/" + target;
  for (const std::string& path : files_in(dir)) {
    SCOPED_TRACE(path);
    EXPECT_EQ(0, run(body, read_file(path)));
  }
}

TEST(FuzzRegressions, MapRecord) { run_inputs("map_record", fuzz_map_record); }
TEST(FuzzRegressions, MazeText) { run_inputs("maze_text", fuzz_maze_text); }
TEST(FuzzRegressions, HighScores) { run_inputs("high_scores", fuzz_high_scores); }
TEST(FuzzRegressions, Datafile) { run_inputs("datafile", fuzz_datafile); }
TEST(FuzzRegressions, Replay) { run_inputs("replay", fuzz_replay); }

// The targets take the built-in mazes and a built datafile as they are.
TEST(FuzzTargets, TakeTheirSeeds) {
  for (const std::string& path : files_in(std::string(SOURCE_DIR) + "/assets/mazes")) {
    if (path.find("CMakeLists") != std::string::npos) continue;
    EXPECT_EQ(0, run(fuzz_maze_text, read_file(path))) << path;
  }
  std::string set0 = read_file(std::string(RUN_DIR) + "/set0.dat");
  ASSERT_FALSE(set0.empty());
  set0.insert(set0.begin(), 3);  // set0.dat
  EXPECT_EQ(0, run(fuzz_datafile, set0));
  std::vector<uint8_t> record(996 + 64, 0);
  EXPECT_EQ(0, fuzz_map_record(record.data(), record.size()));
  EXPECT_EQ(0, fuzz_high_scores(record.data(), 360));
  for (const std::string& path : files_in(std::string(SOURCE_DIR) + "/tests/replays")) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ghr") == 0) {
      EXPECT_EQ(0, run(fuzz_replay, read_file(path))) << path;
    }
  }
}

}  // namespace
