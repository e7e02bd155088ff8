// The high-score table and its file "kiv.hsc": fifteen 24-byte entries of
// score, level (both little-endian) and a 16-byte name, nothing else; and the
// rules of placing a score, typing a name and writing a row.
#include "records/high_score_table.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "maze/player_files.h"
#include "shell/shell.h"

HighScoreTable high_scores;

namespace {

const char kScoreFile[] = "kiv.hsc";
const char kDefaultName[] = "Kiv-Killer";
constexpr std::size_t kNameBytes = sizeof(HighScoreEntry::name);
constexpr int kLastPlace = kHighScoreCount - 1;
constexpr int kNameLengthMax = kNameBytes - 1;  // a name from a damaged file is cut here
constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 126;
// Another running game may be saving the same file: play waits for it only
// this long, then the save is left for the next chance.
constexpr int kLockWaitMs = 200;
bool save_failure_reported = false;

int read_int_le(const unsigned char* p) {
  unsigned int v = static_cast<unsigned int>(p[0]) | static_cast<unsigned int>(p[1]) << 8 |
                   static_cast<unsigned int>(p[2]) << 16 | static_cast<unsigned int>(p[3]) << 24;
  return static_cast<int>(v);
}

void write_int_le(unsigned char* p, int value) {
  unsigned int v = static_cast<unsigned int>(value);
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

// A name is copied as text, never past its field.
void copy_name(char* dest, const char* src) {
  std::size_t n = strnlen(src, kNameLengthMax);
  std::memcpy(dest, src, n);
  dest[n] = '\0';
}

}  // namespace

void encode_high_scores(const HighScoreTable& table, unsigned char out[kHighScoreFileBytes]) {
  for (int k = 0; k < kHighScoreCount; ++k) {
    unsigned char* p = out + k * kHighScoreEntryBytes;
    const HighScoreEntry& e = table.entries[k];
    write_int_le(p, e.score);
    write_int_le(p + 4, e.level);
    std::memcpy(p + 8, e.name, kNameBytes);  // left-overs after the terminator go along
  }
}

void decode_high_scores(const unsigned char* bytes, std::size_t size, HighScoreTable& table) {
  // The file fills the table's image from its start; a short file leaves the
  // rest of the table as it was, byte for byte.
  unsigned char image[kHighScoreFileBytes];
  encode_high_scores(table, image);
  if (size > kHighScoreFileBytes) size = kHighScoreFileBytes;
  std::memcpy(image, bytes, size);
  for (int k = 0; k < kHighScoreCount; ++k) {
    const unsigned char* p = image + k * kHighScoreEntryBytes;
    HighScoreEntry& e = table.entries[k];
    e.score = read_int_le(p);
    e.level = read_int_le(p + 4);
    std::memcpy(e.name, p + 8, kNameBytes);
    // A damaged name with no terminator is cut at 15 characters.
    e.name[kNameBytes - 1] = '\0';
  }
}

namespace {

// An entry of ours that the table on disk already holds.
bool same_entry(const HighScoreEntry& a, const HighScoreEntry& b) {
  return a.score == b.score && a.level == b.level && std::strncmp(a.name, b.name, kNameBytes) == 0;
}

// The table on disk with the entries of `ours` it lacks placed in it by the
// rules of a new score. The file fills a copy of ours from its start, as a
// load would.
HighScoreTable merged_with_disk(const HighScoreTable& ours) {
  unsigned char bytes[kHighScoreFileBytes];
  const long got = read_file_start(kScoreFile, bytes, sizeof bytes);
  if (got < 0) return ours;
  HighScoreTable merged = ours;
  decode_high_scores(bytes, static_cast<std::size_t>(got), merged);
  const HighScoreTable disk = merged;
  bool matched[kHighScoreCount] = {};
  for (const HighScoreEntry& e : ours.entries) {
    bool found = false;
    for (int j = 0; j < kHighScoreCount && !found; ++j) {
      if (!matched[j] && same_entry(e, disk.entries[j])) found = matched[j] = true;
    }
    if (found) continue;
    const int place = place_high_score(merged, e.score, e.level);
    if (place >= 0) copy_name(merged.entries[place].name, e.name);
  }
  return merged;
}

}  // namespace

void load_high_scores() {
  // Anything but a missing file is read: a directory or a device in its
  // place is refused below, as the game could never save there.
  struct stat st;
  if (stat(kScoreFile, &st) != 0 && errno == ENOENT) {
    reset_high_scores();
    return;
  }
  // A named pipe or a device in its place would block start-up: only a plain file is read.
  unsigned char bytes[kHighScoreFileBytes];
  const long got = read_file_start(kScoreFile, bytes, sizeof bytes);
  if (got < 0) fatal_error("Error reading file: kiv.hsc\nDelete it and try running again.\n");
  decode_high_scores(bytes, static_cast<std::size_t>(got), high_scores);
}

void save_high_scores(bool merge_with_disk) {
  // Under the lock no other game writes between our read and our write, so
  // the scores it saved are kept.
  const int lock = lock_beside(kScoreFile, kLockWaitMs);
  bool saved = false;
  if (lock >= 0) {
    if (merge_with_disk) high_scores = merged_with_disk(high_scores);
    unsigned char bytes[kHighScoreFileBytes];
    encode_high_scores(high_scores, bytes);
    saved = write_file_safely(kScoreFile, bytes, sizeof bytes);
    unlock_beside(lock);
  }
  // The table stays in memory and goes with the next save; the player hears
  // of the failure once, not at every save.
  if (!saved && !save_failure_reported) {
    std::printf("Error saving file: kiv.hsc (the scores are kept for the next save)\n");
    std::fflush(stdout);
  }
  save_failure_reported = !saved;
}

void reset_high_scores() {
  for (HighScoreEntry& e : high_scores.entries) {
    e.score = 0;
    e.level = 1;
    std::memcpy(e.name, kDefaultName, sizeof kDefaultName);  // the last five bytes stay
  }
}

bool high_score_qualifies(const HighScoreTable& table, int score) {
  return score > table.entries[kLastPlace].score;
}

int place_high_score(HighScoreTable& table, int score, int level) {
  if (!high_score_qualifies(table, score)) return -1;
  // Scan upwards, moving every lower score one place down; the old place 15 is lost.
  int i = kLastPlace;
  for (; i >= 0; --i) {
    if (score <= table.entries[i].score) break;
    if (i > 0) {
      HighScoreEntry& to = table.entries[i];
      const HighScoreEntry& from = table.entries[i - 1];
      to.score = from.score;
      to.level = from.level;
      copy_name(to.name, from.name);
    }
  }
  int place = i + 1;
  table.entries[place].score = score;
  table.entries[place].level = level;
  return place;
}

namespace {

// The characters a name may hold in a buffer of `size` bytes.
int name_limit(std::size_t size) {
  int limit = kHighScoreNameMax;
  if (static_cast<int>(size) - 1 < limit) limit = static_cast<int>(size) - 1;
  return limit;
}

}  // namespace

NameKey edit_high_score_name(char* name, std::size_t size, int character, bool backspace_down,
                             bool enter_down) {
  std::size_t length = strnlen(name, size);
  const int limit = name_limit(size);
  if (character >= kFirstPrintable && character <= kLastPrintable &&
      static_cast<int>(length) < limit) {
    name[length] = static_cast<char>(character);
    name[length + 1] = '\0';
    return kNameAppended;
  }
  if (backspace_down && length > 0) {
    name[length - 1] = '\0';
    return kNameErased;
  }
  if (enter_down) return kNameDone;
  return kNameUnchanged;
}

const char kNameLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

char turn_name_letter(char letter, int step) {
  const int count = static_cast<int>(sizeof kNameLetters - 1);
  const char* at = letter ? std::strchr(kNameLetters, letter) : nullptr;
  if (!at) return step > 0 ? kNameLetters[0] : kNameLetters[count - 1];
  const int index = static_cast<int>(at - kNameLetters);
  return kNameLetters[((index + step) % count + count) % count];
}

NameKey move_in_high_score_name(char* name, std::size_t size, bool& turning, NameMove move) {
  const int length = static_cast<int>(strnlen(name, size));
  switch (move) {
    case kNameTurnUp:
    case kNameTurnDown: {
      const int step = move == kNameTurnUp ? 1 : -1;
      if (!turning && length < name_limit(size)) {
        // A new letter at the free place; a full name turns its last.
        name[length] = turn_name_letter('\0', step);
        name[length + 1] = '\0';
        turning = true;
        return kNameTurned;
      }
      if (length == 0) return kNameUnchanged;
      name[length - 1] = turn_name_letter(name[length - 1], step);
      turning = true;
      return kNameTurned;
    }
    case kNameMoveOn:
      turning = false;
      return kNameUnchanged;
    case kNameGoBack:
      if (!turning) {
        turning = length > 0;
        return kNameUnchanged;
      }
      // Back from a letter: it goes, and the cursor stands on the one before.
      name[length - 1] = '\0';
      turning = length > 1;
      return kNameErased;
  }
  return kNameUnchanged;
}

const char* format_place_and_name(int place, const char* name) {
  std::snprintf(path_buffer, kPathBufferSize, "%2d     %.*s", place, kNameLengthMax, name);
  return path_buffer;
}

const char* format_score(int score) {
  std::snprintf(path_buffer, kPathBufferSize, "%06d", score);
  return path_buffer;
}

const char* format_level(int level) {
  std::snprintf(path_buffer, kPathBufferSize, "%02d", level);
  return path_buffer;
}
