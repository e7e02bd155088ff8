// Packing recorded games to and from bytes, every field little-endian.
#include "rules/replay_format.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "maze/player_files.h"

namespace {

// A file that does not start with these four bytes, or is shorter than four, is refused as
// kNotReplay before any other field is read.
const std::uint8_t kMagic[4] = {'G', 'H', 'R', 'P'};
constexpr std::uint8_t kSoundBit = 1, kMusicBit = 2;
// Five groups of seven bits hold 35 bits, three more than needed, so the reader still has to check
// the value's size.
constexpr int kVarintMaxBytes = 5;      // a 32-bit value
constexpr std::size_t kRunMinBytes = 2;  // count and keys; lateness only when there is some
// The known keys fill bits 0 to 6 (kReplayKnownKeys is 127), which leaves bit 7 free for this
// flag.
constexpr std::uint8_t kLateBit = 0x80;  // in a run's keys byte: the lateness follows
constexpr std::uint8_t kLastPlayerMove = 4;          // moving right
constexpr std::int32_t kMostFrightenedTimer = 1 << 20;  // far past any frightened time

// Appends fields to `bytes` by shifting values, not copying memory, so the output is the same
// whatever the machine's byte order. Signed values go through the unsigned type of the same width
// and keep their bit pattern.
class Writer {
 public:
  void u8(std::uint8_t v) { bytes.push_back(v); }
  void u16(std::uint16_t v) { unsigned_le(v, 2); }
  void u32(std::uint32_t v) { unsigned_le(v, 4); }
  void u64(std::uint64_t v) { unsigned_le(v, 8); }
  void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  // Seven bits a byte, lowest first, with the high bit set on every byte but the last. 300 becomes
  // 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, then 300 >> 7 is 2.
  void varint(std::uint32_t v) {
    while (v >= 0x80) {
      u8(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    u8(static_cast<std::uint8_t>(v));
  }
  void raw(const std::uint8_t* p, std::size_t n) { bytes.insert(bytes.end(), p, p + n); }
  std::vector<std::uint8_t> bytes;

 private:
  void unsigned_le(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
};

// Every read is checked against the end; the first short read sticks.
class Reader {
 public:
  Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
  bool ok() const { return ok_; }
  std::size_t left() const { return n_ - at_; }
  std::uint8_t u8() { return static_cast<std::uint8_t>(unsigned_le(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(unsigned_le(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(unsigned_le(4)); }
  std::uint64_t u64() { return unsigned_le(8); }
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  // Gives a pointer into the caller's buffer, not a copy, so it lasts only as long as that buffer.
  // take() has already moved at_ past the bytes, hence the step back by n.
  const std::uint8_t* raw(std::size_t n) {
    if (!take(n)) return nullptr;
    return p_ + at_ - n;
  }
  // False on a value past 32 bits (a short read shows in ok()).
  bool varint(std::uint32_t& v) {
    // Held in 64 bits because the fifth byte reaches bits 28 to 34; in 32 bits the excess would
    // drop off unseen and a value too large would pass.
    std::uint64_t value = 0;
    for (int i = 0; i < kVarintMaxBytes; ++i) {
      const std::uint8_t b = u8();
      // `v` is left as it was here, so a caller must look at ok() as well as at the return value.
      if (!ok_) return true;
      value |= static_cast<std::uint64_t>(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) {
        if (value > UINT32_MAX) return false;
        v = static_cast<std::uint32_t>(value);
        return true;
      }
    }
    // The fifth byte still had its high bit set, so the value does not end where a 32-bit one
    // must.
    return false;
  }

 private:
  // at_ never passes n_, so n_ - at_ cannot wrap, while at_ + n could for a huge n. After one
  // failure at_ stays put and every later read fails too.
  bool take(std::size_t n) {
    if (!ok_ || n > n_ - at_) {
      ok_ = false;
      return false;
    }
    at_ += n;
    return true;
  }
  std::uint64_t unsigned_le(int n) {
    // A short read yields 0, so callers can read several fields in a row and test ok() once,
    // before they trust any of them.
    if (!take(static_cast<std::size_t>(n))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p_[at_ - n + i]) << (8 * i);
    return v;
  }
  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// The range starts at 0x21, so a space is refused as well as control bytes. Looping with unsigned
// char keeps bytes from 0x80 up from turning negative.
bool printable_version(const std::string& text) {
  if (text.empty() || text.size() > kReplayVersionTextMax) return false;
  for (unsigned char c : text)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

ReplayError decode_result(Reader& in, ReplayResult& r) {
  r.score = in.i32();
  r.lives = in.i32();
  r.level = in.i32();
  r.dots_left = in.i32();
  r.ticks = in.u32();
  r.draws = in.u32();
  r.player_x = in.i16();
  r.player_y = in.i16();
  const std::uint8_t monsters = in.u8();
  if (!in.ok()) return ReplayError::kTruncated;
  // Tested before the resize, so the byte from the file cannot size the list past kMaxMonsters
  // pairs.
  if (monsters > kMaxMonsters) return ReplayError::kBadResult;
  r.monster_xy.resize(2u * monsters);
  for (std::int16_t& v : r.monster_xy) v = in.i16();
  return in.ok() ? ReplayError::kNone : ReplayError::kTruncated;
}

ReplayError decode_runs(Reader& in, std::vector<ReplayRun>& runs) {
  const std::uint32_t count = in.u32();
  if (!in.ok()) return ReplayError::kTruncated;
  if (count > kReplayMaxRuns) return ReplayError::kTooLong;
  // Each run takes at least two bytes: a count past the file is a cut file,
  // found before any memory is asked for.
  if (count > in.left() / kRunMinBytes) return ReplayError::kTruncated;
  // Replaces whatever runs the caller's replay held. Both checks above have bounded the count by
  // now.
  runs.assign(count, ReplayRun{});
  // 64-bit sums cannot overflow here: one run adds less than 2^32 times 2^30, and the totals are
  // tested after every run. A run of 3 passes, each 10 ticks late, adds 3 to passes and 30 to
  // late.
  std::uint64_t passes = 0, late = 0;
  for (ReplayRun& run : runs) {
    if (!in.varint(run.count)) return ReplayError::kBadRun;
    const std::uint8_t keys = in.u8();
    run.keys = keys & ~kLateBit;
    run.late_ticks = 0;
    // A lateness of 0 is never written out: one recording, one encoding.
    if ((keys & kLateBit) && (!in.varint(run.late_ticks) || (in.ok() && run.late_ticks == 0)))
      return ReplayError::kBadRun;
    // Comes before the range checks, so a file cut inside a run is reported as cut short and not
    // as damaged keys.
    if (!in.ok()) return ReplayError::kTruncated;
    if (run.count == 0 || run.late_ticks > kReplayMaxLateTicks) return ReplayError::kBadRun;
    passes += run.count;
    late += static_cast<std::uint64_t>(run.count) * run.late_ticks;
    if (passes > kReplayMaxPasses || late > kReplayMaxTotalTicks) return ReplayError::kTooLong;
  }
  return ReplayError::kNone;
}

}  // namespace

bool operator==(const ReplayResult& a, const ReplayResult& b) {
  return a.score == b.score && a.lives == b.lives && a.level == b.level &&
         a.dots_left == b.dots_left && a.ticks == b.ticks && a.draws == b.draws &&
         a.player_x == b.player_x && a.player_y == b.player_y && a.monster_xy == b.monster_xy;
}

const char* replay_error_text(ReplayError e) {
  switch (e) {
    case ReplayError::kNone: return "a good recording";
    case ReplayError::kNotReplay: return "not a recorded game";
    case ReplayError::kNewerFormat: return "a recording of a newer format than this game reads";
    case ReplayError::kTruncated: return "the recording is cut short";
    case ReplayError::kBadVersionText: return "the recording's version is damaged";
    case ReplayError::kBadSettings: return "the recording's settings are damaged";
    case ReplayError::kBadMazeSource: return "the recording's maze is damaged";
    case ReplayError::kBadResult: return "the recording's result is damaged";
    case ReplayError::kBadRun: return "the recording's keys are damaged";
    case ReplayError::kTooLong: return "the recording is longer than any game";
    case ReplayError::kTrailingBytes: return "the recording has bytes past its end";
    case ReplayError::kTooLarge: return "the file is too large for a recording";
    case ReplayError::kCannotRead: return "cannot read the file";
  }
  // Reached only by a value outside the enum. With no default case in the switch, a compiler can
  // warn when a new error has no text.
  return "not a recorded game";
}

// The fields go out in exactly the order decode_replay reads them; nothing in the bytes names a
// field, so a change of order or width must be made in both.
std::vector<std::uint8_t> encode_replay(const Replay& replay) {
  Writer out;
  out.raw(kMagic, sizeof kMagic);
  out.u16(kReplayFormatVersion);
  const std::size_t n = std::min(replay.game_version.size(), kReplayVersionTextMax);
  out.u8(static_cast<std::uint8_t>(n));
  out.raw(reinterpret_cast<const std::uint8_t*>(replay.game_version.data()), n);
  out.u64(replay.seed);
  out.u8(replay.difficulty);
  out.u8(static_cast<std::uint8_t>((replay.sound_on ? kSoundBit : 0) | (replay.music_on ? kMusicBit : 0)));
  out.u8(replay.start_player_move);
  out.i32(replay.start_frightened_timer);
  out.u8(static_cast<std::uint8_t>(replay.mazes));
  if (replay.mazes == ReplayMazes::kBuiltIn) {
    out.u32(replay.built_in_checksum);
  } else {
    std::uint8_t record[kMapRecordBytes];
    encode_map_record(replay.custom_map, record);
    out.raw(record, sizeof record);
  }
  const ReplayResult& r = replay.result;
  out.i32(r.score);
  out.i32(r.lives);
  out.i32(r.level);
  out.i32(r.dots_left);
  out.u32(r.ticks);
  out.u32(r.draws);
  out.i16(r.player_x);
  out.i16(r.player_y);
  // Halving drops an odd coordinate left at the end, and the cap keeps the count within what
  // decode_result accepts.
  const std::size_t monsters = std::min<std::size_t>(r.monster_xy.size() / 2, kMaxMonsters);
  out.u8(static_cast<std::uint8_t>(monsters));
  for (std::size_t i = 0; i < 2 * monsters; ++i) out.i16(r.monster_xy[i]);
  out.u32(static_cast<std::uint32_t>(replay.runs.size()));
  for (const ReplayRun& run : replay.runs) {
    out.varint(run.count);
    // Masking clears bit 7, so a stray bit in `keys` cannot announce a lateness that is not
    // written.
    const std::uint8_t keys = run.keys & kReplayKnownKeys;
    out.u8(run.late_ticks ? static_cast<std::uint8_t>(keys | kLateBit) : keys);
    if (run.late_ticks) out.varint(run.late_ticks);
  }
  return out.bytes;
}

// Succeeds only if every field is in range and the last run ends exactly at `size`. Fields are
// stored as they are read, so use `replay` only after kNone.
ReplayError decode_replay(const std::uint8_t* bytes, std::size_t size, Replay& replay) {
  Reader in(bytes, size);
  const std::uint8_t* magic = in.raw(sizeof kMagic);
  if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return ReplayError::kNotReplay;
  const std::uint16_t format = in.u16();
  if (!in.ok()) return ReplayError::kTruncated;
  if (format == 0) return ReplayError::kNotReplay;
  // Settled before the rest is read, since a newer format may lay out the following bytes
  // differently.
  if (format > kReplayFormatVersion) return ReplayError::kNewerFormat;
  const std::uint8_t n = in.u8();
  const std::uint8_t* text = in.raw(n);
  // Must come before the assign: on a short read `text` is null. A length over
  // kReplayVersionTextMax is caught just after, by printable_version.
  if (!in.ok()) return ReplayError::kTruncated;
  replay.game_version.assign(reinterpret_cast<const char*>(text), n);
  if (!printable_version(replay.game_version)) return ReplayError::kBadVersionText;
  replay.seed = in.u64();
  replay.difficulty = in.u8();
  const std::uint8_t switches = in.u8();
  replay.start_player_move = in.u8();
  replay.start_frightened_timer = in.i32();
  const std::uint8_t source = in.u8();
  if (!in.ok()) return ReplayError::kTruncated;
  // A switch bit other than sound or music is refused, not ignored.
  if (replay.difficulty > 2 || (switches & ~(kSoundBit | kMusicBit)) ||
      replay.start_player_move > kLastPlayerMove || replay.start_frightened_timer < 0 ||
      replay.start_frightened_timer > kMostFrightenedTimer)
    return ReplayError::kBadSettings;
  replay.sound_on = switches & kSoundBit;
  replay.music_on = switches & kMusicBit;
  if (source == static_cast<std::uint8_t>(ReplayMazes::kBuiltIn)) {
    replay.mazes = ReplayMazes::kBuiltIn;
    replay.built_in_checksum = in.u32();
  } else if (source == static_cast<std::uint8_t>(ReplayMazes::kCustom)) {
    replay.mazes = ReplayMazes::kCustom;
    const std::uint8_t* record = in.raw(kMapRecordBytes);
    // A short read leaves `record` null and skips this; the ok() test after the branches then
    // reports it.
    if (record) decode_map_record(record, kMapRecordBytes, replay.custom_map);
  } else {
    return ReplayError::kBadMazeSource;
  }
  if (!in.ok()) return ReplayError::kTruncated;
  ReplayError e = decode_result(in, replay.result);
  if (e != ReplayError::kNone) return e;
  e = decode_runs(in, replay.runs);
  if (e != ReplayError::kNone) return e;
  return in.left() == 0 ? ReplayError::kNone : ReplayError::kTrailingBytes;
}

ReplayError read_replay_file(const char* path, Replay& replay) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return ReplayError::kCannotRead;
  struct stat st;
  // A pipe or a device is no recording, and would block the reader.
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(f);
    return ReplayError::kCannotRead;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (static_cast<unsigned long long>(st.st_size) > kReplayFileMaxBytes) {
    std::fclose(f);
    return ReplayError::kTooLarge;
  }
  // One byte more than the limit tells a file that grew since.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return ReplayError::kCannotRead;
  if (got > kReplayFileMaxBytes) return ReplayError::kTooLarge;
  // Only the `got` bytes read are decoded, so a file that shrank since fstat does not bring in the
  // buffer's zero padding.
  return decode_replay(bytes.data(), got, replay);
}

bool write_replay_file(const char* path, const Replay& replay) {
  const std::vector<std::uint8_t> bytes = encode_replay(replay);
  return write_file_safely(path, bytes.data(), bytes.size());
}

// Inverting on entry and exit lets calls chain: the exit inversion of one call is undone by the
// entry of the next, so a buffer fed in pieces gives the same value as in one go.
std::uint32_t replay_crc32(std::uint32_t crc, const std::uint8_t* bytes, std::size_t size) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Passes must come in playing order, as only the last run is compared. Three passes with keys 4
// and then one with keys 0, none late, give two runs with counts 3 and 1.
void append_replay_pass(std::vector<ReplayRun>& runs, std::uint8_t keys, std::uint32_t late_ticks) {
  if (!runs.empty()) {
    ReplayRun& last = runs.back();
    // A run whose count is full is left alone and a new one started, so the count never wraps to
    // 0, which decode_runs refuses.
    if (last.keys == keys && last.late_ticks == late_ticks && last.count < UINT32_MAX) {
      ++last.count;
      return;
    }
  }
  ReplayRun run;
  run.keys = keys;
  run.late_ticks = late_ticks;
  runs.push_back(run);
}
