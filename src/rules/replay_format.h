// Recorded games (.ghr files): what a game needs to be played again pass for
// pass, and the result it came to. Pure packing to and from memory; the disk
// side is a thin wrapper. docs/replay-format.md describes the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "maze/map_record.h"
#include "version.h"

constexpr std::uint16_t kReplayFormatVersion = 1;
// The version of the game's rules a recording was made with; a recording of
// another version may play differently, so it is refused.
constexpr const char* kReplayGameVersion = kGameVersion;
constexpr std::size_t kReplayVersionTextMax = 15;

// A file larger than this is refused before it is read.
constexpr std::size_t kReplayFileMaxBytes = 4u << 20;
// Limits that keep a damaged file from asking for unbounded memory or time.
constexpr std::uint32_t kReplayMaxRuns = 1u << 20;
constexpr std::uint64_t kReplayMaxPasses = 8000000;     // over 20 hours of play
constexpr std::uint32_t kReplayMaxLateTicks = 1u << 30;  // one pass's lateness
constexpr std::uint64_t kReplayMaxTotalTicks = 1u << 30;

// Keys of one pass, one bit each.
enum ReplayKeyBit : std::uint8_t {
  kReplayUp = 1,
  kReplayDown = 2,
  kReplayLeft = 4,
  kReplayRight = 8,
  kReplaySpace = 16,
  kReplayPause = 32,  // P pressed since the previous pass
  kReplayQuit = 64,   // ESC, and the quit question answered yes
};
constexpr std::uint8_t kReplayKnownKeys = 127;

// `count` passes in a row with the same keys, each woken `late_ticks` after
// the step or frame it slept for (0 unless the machine fell behind).
struct ReplayRun {
  std::uint32_t count = 1;
  std::uint8_t keys = 0;
  std::uint32_t late_ticks = 0;
};

enum class ReplayMazes : std::uint8_t { kBuiltIn = 0, kCustom = 1 };

// Where the game's state stood when it ended.
struct ReplayResult {
  std::int32_t score = 0;
  std::int32_t lives = 0;
  std::int32_t level = 0;  // 0 to 25
  std::int32_t dots_left = 0;
  std::uint32_t ticks = 0;  // game time over every maze, 5 ms ticks
  std::uint32_t draws = 0;  // random draws over the game
  std::int16_t player_x = 0, player_y = 0;
  std::vector<std::int16_t> monster_xy;  // x, y of each monster in play (at most 20)
};
bool operator==(const ReplayResult& a, const ReplayResult& b);

struct Replay {
  std::string game_version = kReplayGameVersion;
  std::uint64_t seed = 0;
  std::uint8_t difficulty = 1;  // 0 Easy, 1 Normal, 2 Hard
  bool sound_on = true;
  bool music_on = true;
  // Kiv's move in progress and the frightened time as the previous game left them.
  std::uint8_t start_player_move = 0;
  std::int32_t start_frightened_timer = 0;
  ReplayMazes mazes = ReplayMazes::kBuiltIn;
  std::uint32_t built_in_checksum = 0;  // of maps.dat's mazes (kBuiltIn)
  MapRecord custom_map;                  // the maze played (kCustom)
  ReplayResult result;
  std::vector<ReplayRun> runs;
};

enum class ReplayError {
  kNone,
  kNotReplay,       // no magic
  kNewerFormat,     // a format version this game does not read
  kTruncated,       // ends inside a field
  kBadVersionText,  // the game version's text is empty, too long or not printable
  kBadSettings,     // difficulty, switch bits or the state carried over out of range
  kBadMazeSource,
  kBadResult,       // more monsters than a maze holds
  kBadRun,          // a run of no passes, unknown key bits, lateness out of range
  kTooLong,         // more runs, passes or ticks than any game has
  kTrailingBytes,
  kTooLarge,        // the file alone (disk side)
  kCannotRead,      // disk side
};
// One line for the user, without the file name.
const char* replay_error_text(ReplayError e);

// The file's bytes, little-endian, as docs/replay-format.md lays them out.
std::vector<std::uint8_t> encode_replay(const Replay& replay);
// Reads the whole of `bytes` into `replay`; on an error `replay` is left partly filled.
ReplayError decode_replay(const std::uint8_t* bytes, std::size_t size, Replay& replay);

// Disk side: the file read whole (refused above kReplayFileMaxBytes) and decoded.
ReplayError read_replay_file(const char* path, Replay& replay);
// Written with the careful save; true when the whole file is on disk.
bool write_replay_file(const char* path, const Replay& replay);

// CRC-32 (the zip polynomial) of `size` bytes, continued from `crc` (0 to start).
std::uint32_t replay_crc32(std::uint32_t crc, const std::uint8_t* bytes, std::size_t size);

// Appends one pass to the runs, joining it to the last run when it matches.
void append_replay_pass(std::vector<ReplayRun>& runs, std::uint8_t keys, std::uint32_t late_ticks);
