// The high-score table and its file "kiv.hsc": fifteen 24-byte entries of
// score, level (both little-endian) and a 16-byte name, nothing else.
#include <cstring>

#include "frontend/high_scores.h"
#include "maze/safe_write.h"
#include "shell/shell.h"

HighScoreTable high_scores;

namespace {

const char kScoreFile[] = "kiv.hsc";
const char kDefaultName[] = "Kiv-Killer";
constexpr std::size_t kNameBytes = sizeof(HighScoreEntry::name);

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

void load_high_scores() {
  if (!file_present(kScoreFile)) {
    reset_high_scores();
    return;
  }
  // A named pipe or a device in its place would block start-up: only a plain file is read.
  unsigned char bytes[kHighScoreFileBytes];
  const long got = read_file_start(kScoreFile, bytes, sizeof bytes);
  if (got < 0) fatal_error("Error reading file: kiv.hsc\nDelete it and try running again.\n");
  decode_high_scores(bytes, static_cast<std::size_t>(got), high_scores);
}

void save_high_scores() {
  unsigned char bytes[kHighScoreFileBytes];
  encode_high_scores(high_scores, bytes);
  write_file_safely(kScoreFile, bytes, sizeof bytes);  // a failure stays silent
}

void reset_high_scores() {
  for (HighScoreEntry& e : high_scores.entries) {
    e.score = 0;
    e.level = 1;
    std::memcpy(e.name, kDefaultName, sizeof kDefaultName);  // the last five bytes stay
  }
}
