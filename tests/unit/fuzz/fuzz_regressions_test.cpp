// Every input that fuzzing once found a fault with (fuzz/regressions/TARGET/)
// runs through its target again, and so do the seeds the targets start from.
#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void run_inputs(const char* target, int (*body)(const uint8_t*, std::size_t)) {
  std::string dir = std::string(SOURCE_DIR) + "/fuzz/regressions/" + target;
  for (const std::string& path : files_in(dir)) {
    SCOPED_TRACE(path);
    std::vector<uint8_t> bytes = read_file(path);
    EXPECT_EQ(0, body(bytes.data(), bytes.size()));
  }
}

TEST(FuzzRegressions, MapRecord) { run_inputs("map_record", fuzz_map_record); }
TEST(FuzzRegressions, MazeText) { run_inputs("maze_text", fuzz_maze_text); }
TEST(FuzzRegressions, HighScores) { run_inputs("high_scores", fuzz_high_scores); }
TEST(FuzzRegressions, Datafile) { run_inputs("datafile", fuzz_datafile); }

// The targets take the built-in mazes and a built datafile as they are.
TEST(FuzzTargets, TakeTheirSeeds) {
  for (const std::string& path : files_in(std::string(SOURCE_DIR) + "/assets/mazes")) {
    if (path.find("CMakeLists") != std::string::npos) continue;
    std::vector<uint8_t> text = read_file(path);
    EXPECT_EQ(0, fuzz_maze_text(text.data(), text.size())) << path;
  }
  std::vector<uint8_t> set0 = read_file(std::string(RUN_DIR) + "/set0.dat");
  ASSERT_FALSE(set0.empty());
  set0.insert(set0.begin(), 3);  // set0.dat
  EXPECT_EQ(0, fuzz_datafile(set0.data(), set0.size()));
  std::vector<uint8_t> record(996 + 64, 0);
  EXPECT_EQ(0, fuzz_map_record(record.data(), record.size()));
  EXPECT_EQ(0, fuzz_high_scores(record.data(), 360));
}

}  // namespace
