// Recordings of the game's own games, written with the careful save.
#include "records/recorded_games.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "records/high_score_table.h"
#include "resources/resources.h"
#include "rules/replay_player.h"
#include "rules/replay_recorder.h"

namespace {

// The game just finished, kept in memory until the next one starts.
Replay last_game;
// Guards keep_last_game_for_row from writing the empty Replay before a recording has finished.
bool have_last_game = false;

// Two 32-bit draws fill the high and low halves. The clock is mixed in because a random_device may
// be deterministic and repeat its sequence on every run.
std::uint64_t fresh_seed() {
  std::random_device device;
  const std::uint64_t now = static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

// The prefix and suffix take 8 characters, so something must stand between them. last.ghr fails
// the prefix test and is never swept away.
bool is_kept_game_name(const char* name) {
  const std::size_t n = std::strlen(name);
  return n > 8 && std::strncmp(name, "kiv-", 4) == 0 && std::strcmp(name + n - 4, ".ghr") == 0;
}

}  // namespace

std::uint32_t maps_dat_checksum() {
  static MapRecord maps[kBuiltInMazeCount];
  for (int i = 0; i < kBuiltInMazeCount; ++i) {
    // The array is static, so each record is reset lest values from an earlier call remain.
    maps[i] = MapRecord{};
    const DATAFILE& object = maps_data[i];
    decode_map_record(static_cast<const unsigned char*>(object.dat), static_cast<std::size_t>(object.size), maps[i]);
  }
  return built_in_set_checksum(maps);
}

// Hexadecimal keeps characters such as '/' out of the file name: score 1200, level 3, name "Al"
// gives kiv-1200-3-416c.ghr.
std::string kept_game_file(int score, int level, const char* name) {
  std::string file = "kiv-" + std::to_string(score) + "-" + std::to_string(level) + "-";
  static const char kHex[] = "0123456789abcdef";
  for (const char* p = name; *p; ++p) {
    // Unsigned, so that a byte above 127 cannot give a negative index into kHex.
    const unsigned char c = static_cast<unsigned char>(*p);
    file += kHex[c >> 4];
    file += kHex[c & 15];
  }
  return file + ".ghr";
}

void start_recorded_game(const MapRecord* custom) {
  Replay& r = begin_recording(fresh_seed());
  if (custom) {
    r.mazes = ReplayMazes::kCustom;
    r.custom_map = *custom;
  } else {
    r.mazes = ReplayMazes::kBuiltIn;
    r.built_in_checksum = maps_dat_checksum();
  }
}

void finish_recorded_game() {
  if (!recording_active()) return;
  last_game = finish_recording();
  have_last_game = true;
  write_replay_file(kLastGameFile, last_game);  // a failed write costs only the recording
}

void keep_last_game_for_row(int place) {
  if (have_last_game && place >= 0 && place < kHighScoreCount) {
    const HighScoreEntry& row = high_scores.entries[place];
    write_replay_file(kept_game_file(row.score, row.level, row.name).c_str(), last_game);
  }
  // Runs after the write and even when no row was made; the new file survives because its name is
  // built from a row now in the table.
  drop_games_of_rows_gone();
}

// Files are matched to rows by name alone, so rows equal in score, level and name share one file,
// which stays while either remains.
void drop_games_of_rows_gone() {
  std::vector<std::string> in_table;
  for (const HighScoreEntry& row : high_scores.entries)
    in_table.push_back(kept_game_file(row.score, row.level, row.name));
  DIR* dir = opendir(".");
  if (!dir) return;
  // Names are gathered first and unlinked after closedir, so the directory does not change while
  // it is being read.
  std::vector<std::string> gone;
  while (const dirent* e = readdir(dir)) {
    if (!is_kept_game_name(e->d_name)) continue;
    bool kept = false;
    for (const std::string& file : in_table) kept = kept || file == e->d_name;
    if (!kept) gone.push_back(e->d_name);
  }
  closedir(dir);
  for (const std::string& file : gone) unlink(file.c_str());
}
