// The map record's bytes: packing, unpacking, map files, NEW and the recount before a save.
#include "maze/map_record.h"

#include "maze/safe_write.h"

namespace {

// Converts a MapRecord to and from little-endian 16-bit words, so the file depends on neither the
// struct's layout nor the machine's byte order. Decoding and encoding both find their fields
// through record_word, which keeps them in step. write_map_file stores the dot count and marker
// positions as it finds them, so recount_map must run first once tiles have changed.
constexpr int kRecordWords = static_cast<int>(kMapRecordBytes / 2);
constexpr int kFirstTileWord = 6;
constexpr int kFirstItemWord = kFirstTileWord + kMazeTiles * kMazeTiles;  // 490
constexpr int16_t kDefaultDotValue = 20;
constexpr int16_t kDefaultPowerValue = 200;
constexpr int16_t kDefaultMonsters = 3;

// Word i of the record, in file order.
int16_t& record_word(MapRecord& map, int i) {
  switch (i) {
    case 0: return map.home_x;
    case 1: return map.home_y;
    case 2: return map.start_x;
    case 3: return map.start_y;
    case 4: return map.monster_count;
    case 5: return map.dot_count;
    default: break;
  }
  if (i < kFirstItemWord) {
    // Tiles are stored column by column, x first: with 22 tiles to a column, word 29 is tile 23,
    // which is tiles[1][1].
    const int tile = i - kFirstTileWord;
    return map.tiles[tile / kMazeTiles][tile % kMazeTiles];
  }
  return map.item_values[i - kFirstItemWord];
}

int16_t record_word(const MapRecord& map, int i) {
  return record_word(const_cast<MapRecord&>(map), i);
}

}  // namespace

std::size_t decode_map_record(const unsigned char* bytes, std::size_t size, MapRecord& map) {
  if (size > kMapRecordBytes) size = kMapRecordBytes;
  const int whole_words = static_cast<int>(size / 2);
  for (int i = 0; i < whole_words; ++i) {
    const unsigned value = bytes[2 * i] | (bytes[2 * i + 1] << 8);
    record_word(map, i) = static_cast<int16_t>(value);
  }
  // A file cut inside a word replaces only that word's low byte, as a block read would.
  if (size % 2 != 0 && whole_words < kRecordWords) {
    // The high byte stays: a word of 0x0114 with a last byte of 0x05 becomes 0x0105.
    int16_t& word = record_word(map, whole_words);
    const unsigned value = (static_cast<uint16_t>(word) & 0xFF00u) | bytes[size - 1];
    word = static_cast<int16_t>(value);
  }
  return size;
}

void encode_map_record(const MapRecord& map, unsigned char out[kMapRecordBytes]) {
  for (int i = 0; i < kRecordWords; ++i) {
    const uint16_t value = static_cast<uint16_t>(record_word(map, i));
    out[2 * i] = static_cast<unsigned char>(value & 0xFF);
    out[2 * i + 1] = static_cast<unsigned char>(value >> 8);
  }
}

long read_map_file(const char* path, MapRecord& map) {
  unsigned char bytes[kMapRecordBytes];
  const long got = read_file_start(path, bytes, sizeof bytes);
  // On failure the map is untouched; a short file is no error, and its missing words keep their
  // old values.
  if (got < 0) return -1;
  decode_map_record(bytes, static_cast<std::size_t>(got), map);
  return got;
}

bool write_map_file(const char* path, const MapRecord& map) {
  unsigned char bytes[kMapRecordBytes];
  encode_map_record(map, bytes);
  return write_file_safely(path, bytes, sizeof bytes);
}

void new_map(MapRecord& map) {
  for (auto& column : map.tiles)
    for (auto& tile : column) tile = kBlankFloor;
  // Kinds 0 to 3 are worth 20 and the rest 200.
  for (int kind = 0; kind < kItemKinds; ++kind)
    map.item_values[kind] = kind < 4 ? kDefaultDotValue : kDefaultPowerValue;
  map.monster_count = kDefaultMonsters;
}

// The dots are counted from zero, but a marker that is absent leaves its old position. Of
// duplicates the last one scanned wins: home markers at (3, 9) and (5, 2) give (5, 2).
void recount_map(MapRecord& map) {
  map.dot_count = 0;
  for (int x = 0; x < kMazeTiles; ++x) {
    for (int y = 0; y < kMazeTiles; ++y) {
      const int code = map.tiles[x][y];
      if (is_dot_code(code)) {
        ++map.dot_count;
      } else if (code == kHomeMarker) {
        map.home_x = static_cast<int16_t>(x);
        map.home_y = static_cast<int16_t>(y);
      } else if (code == kStartMarker) {
        map.start_x = static_cast<int16_t>(x);
        map.start_y = static_cast<int16_t>(y);
      }
    }
  }
}
