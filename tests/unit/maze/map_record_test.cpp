// The map record: word layout, map files, NEW and the recount.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "maze/map_record.h"
#include "support/scratch.h"

namespace {

// Pins down the map record as 16-bit signed words, low byte first: six header words, the tiles,
// then the item values. The layout tests read encoded bytes through word_at rather than the
// decoder, so an error shared by encoding and decoding still shows. The file tests go through a
// scratch directory, covering full, failed and short transfers. The last two tests cover what
// reset_map and recount_map change and what they leave alone.
int word_at(const unsigned char* bytes, int word) {
  return static_cast<int16_t>(bytes[2 * word] | (bytes[2 * word + 1] << 8));
}

TEST(MapRecord, TilesLieColumnByColumnAfterTheHeader) {
  struct Case {
    int x, y, word;
  };
  // The word is 6 + 22 * x + y: (3, 5) gives 6 + 66 + 5 = 77, and the last tile, (21, 21), gives
  // 489.
  const Case cases[] = {{0, 0, 6}, {0, 21, 27}, {1, 0, 28}, {3, 5, 77}, {21, 21, 489}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(tile_word(c.x, c.y), c.word);
    MapRecord map;
    // As 16 bits -12345 is 0xCFC7, so the two bytes differ and the sign bit is set: swapped bytes
    // or a lost sign would show.
    map.tiles[c.x][c.y] = -12345;
    unsigned char bytes[kMapRecordBytes];
    encode_map_record(map, bytes);
    EXPECT_EQ(word_at(bytes, c.word), -12345);
    EXPECT_EQ(bytes[2 * c.word], 0xC7);  // low byte first
  }
  EXPECT_EQ(2 * tile_word(3, 5), 154);
}

TEST(MapRecord, HeaderAndItemValuesHaveTheirWords) {
  MapRecord map;
  map.home_x = 1, map.home_y = 2, map.start_x = 3, map.start_y = 4;
  map.monster_count = 5, map.dot_count = -6;
  for (int k = 0; k < kItemKinds; ++k) map.item_values[k] = static_cast<int16_t>(1000 + k);
  unsigned char bytes[kMapRecordBytes];
  encode_map_record(map, bytes);
  const int header[] = {1, 2, 3, 4, 5, -6};
  for (int w = 0; w < 6; ++w) EXPECT_EQ(word_at(bytes, w), header[w]);
  // The item values start right after the last tile's word, 489.
  for (int k = 0; k < kItemKinds; ++k) EXPECT_EQ(word_at(bytes, 490 + k), 1000 + k);
}

TEST(MapRecord, FileRoundTripIsByteForByte) {
  MapRecord map;
  unsigned char original[kMapRecordBytes];
  // The factor 37 is odd, so the pattern runs through all 256 byte values before it repeats, and
  // shifted or swapped bytes do not match.
  for (std::size_t i = 0; i < kMapRecordBytes; ++i) original[i] = static_cast<unsigned char>(i * 37 + 11);
  decode_map_record(original, sizeof original, map);

  ScratchDir dir;
  const std::string path = dir.file("round.map");
  ASSERT_TRUE(write_map_file(path.c_str(), map));
  MapRecord back;
  EXPECT_EQ(read_map_file(path.c_str(), back), static_cast<long>(kMapRecordBytes));
  unsigned char again[kMapRecordBytes];
  encode_map_record(back, again);
  EXPECT_EQ(std::memcmp(original, again, kMapRecordBytes), 0);

  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // One byte more than a record, so that a file that is too long gives a larger fread count.
  unsigned char on_disk[kMapRecordBytes + 1];
  EXPECT_EQ(std::fread(on_disk, 1, sizeof on_disk, file), kMapRecordBytes);
  std::fclose(file);
  EXPECT_EQ(std::memcmp(original, on_disk, kMapRecordBytes), 0);
}

TEST(MapRecord, FailedWriteLeavesNoFileBehind) {
  MapRecord map;
  ScratchDir dir;
  const std::string path = dir.file("no_such_folder/x.map");
  EXPECT_FALSE(write_map_file(path.c_str(), map));
  // -1 means the file could not be opened, unlike the 0 that an empty file gives below.
  EXPECT_EQ(read_map_file(path.c_str(), map), -1);
}

TEST(MapRecord, ShortFileLeavesTheRestAsItWas) {
  struct Case {
    std::size_t bytes;
    int monster_count;  // word 4 after the read
    int dot_count;      // word 5 after the read
  };
  // Word 5 is cut in half by an 11-byte file: only its low byte comes from the file.
  const Case cases[] = {{0, 7, 0x1234}, {10, 0x0908, 0x1234}, {11, 0x0908, 0x120A}};
  ScratchDir dir;
  const std::string path = dir.file("short.map");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Each byte holds its own offset, so word 4, bytes 8 and 9, reads 0x0908. With 11 bytes, byte
    // 10 puts 0x0A in the low half of 0x1234, giving 0x120A.
    for (std::size_t i = 0; i < c.bytes; ++i) std::fputc(static_cast<int>(i), file);
    std::fclose(file);

    MapRecord map;
    map.monster_count = 7;
    map.dot_count = 0x1234;
    // This tile is word 121, far past the longest file here, so it must keep its value in all
    // three cases.
    map.tiles[5][5] = 701;
    EXPECT_EQ(read_map_file(path.c_str(), map), static_cast<long>(c.bytes));
    EXPECT_EQ(map.monster_count, c.monster_count);
    EXPECT_EQ(map.dot_count, c.dot_count);
    EXPECT_EQ(map.tiles[5][5], 701);
  }
}

TEST(MapRecord, NewMapKeepsTheMarkersAndDotCount) {
  MapRecord map;
  map.home_x = 4, map.home_y = 5, map.start_x = 6, map.start_y = 7, map.dot_count = 99;
  map.tiles[2][3] = 101;
  reset_map(map);
  for (const auto& column : map.tiles)
    for (int16_t code : column) ASSERT_EQ(code, kBlankFloor);
  EXPECT_EQ(map.monster_count, 3);
  const int values[kItemKinds] = {20, 20, 20, 20, 200, 200, 200, 200};
  for (int k = 0; k < kItemKinds; ++k) EXPECT_EQ(map.item_values[k], values[k]);
  EXPECT_EQ(map.home_x, 4);
  EXPECT_EQ(map.start_y, 7);
  EXPECT_EQ(map.dot_count, 99);
}

TEST(MapRecord, RecountTakesTheLastMarkerAndCountsCodesSevenHundredToFour) {
  MapRecord map;
  // Fills the map with blank floor, which is not counted, so only the tiles set below can affect
  // the result.
  reset_map(map);
  map.start_x = 9, map.start_y = 8;  // no start marker: kept
  map.tiles[3][10] = kHomeMarker;
  map.tiles[7][2] = kHomeMarker;  // higher column: wins over (3, 10)
  // Set last but in a lower row than (7, 2): the scan order decides, column by column and down
  // each column, not the order of these lines.
  map.tiles[7][1] = kHomeMarker;
  const int16_t counted[] = {700, 701, 704};
  const int16_t not_counted[] = {705, 708, 709, 101, 0, -1};
  for (int i = 0; i < 3; ++i) map.tiles[10][i] = counted[i];
  for (int i = 0; i < 6; ++i) map.tiles[11][i] = not_counted[i];
  recount_map(map);
  EXPECT_EQ(map.dot_count, 3);
  EXPECT_EQ(map.home_x, 7);
  EXPECT_EQ(map.home_y, 2);
  EXPECT_EQ(map.start_x, 9);
  EXPECT_EQ(map.start_y, 8);
}

}  // namespace
