// One maze: the 996-byte record the game plays, the editor edits and map files hold.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMazeTiles = 22;               // the maze is 22 by 22 tiles
constexpr int kTileSize = 20;                // pixels a side of a tile
constexpr std::size_t kMapRecordBytes = 996;  // 498 little-endian 16-bit words
constexpr int kBuiltInMazeCount = 26;         // the game's own mazes, in play order
constexpr int kItemKinds = 8;

// Tile codes: set * 100 + index. Sets 0 to 6 are walls, set 7 items and floor.
enum TileCode : int16_t {
  kItemKindZero = 700,  // blocks movement in play, counted as a dot by the recount
  kFirstDot = 701,      // dots are item kinds 1 to 4 (701 to 704)
  kLastDot = 704,
  kFirstPowerItem = 705,  // power items are item kinds 5 to 8 (705 to 708)
  kLastPowerItem = 708,
  kFirstFloor = 709,
  kBlankFloor = 713,
  kHomeMarker = 715,
  kStartMarker = 716,
};
constexpr int kLastDotKind = kLastDot - kItemKindZero;          // item kinds 1 to 4 are dots
constexpr int kLastPowerKind = kLastPowerItem - kItemKindZero;  // 5 to 8 power items
constexpr int kItemSet = 7;
constexpr int kLastWallSet = 6;
constexpr int kLastWallCode = kLastWallSet * 100 + 99;  // the highest code of a wall set

inline int tile_set(int code) { return code / 100; }    // truncates toward zero
inline int tile_index(int code) { return code % 100; }
inline bool is_wall_code(int code) { return tile_set(code) <= kLastWallSet; }
inline bool is_dot_code(int code) { return code >= kItemKindZero && code <= kLastDot; }

// The monsters a maze may have, and so play may hold.
constexpr int kMaxMonsters = 20;
// What NEW gives a maze: points of a dot and of a power item, monsters.
constexpr int kDefaultDotValue = 20;
constexpr int kDefaultPowerValue = 200;
constexpr int kDefaultMonsters = 3;

struct MapRecord {
  int16_t home_x = 0;         // column of the monsters' home tile
  int16_t home_y = 0;         // row of the monsters' home tile
  int16_t start_x = 0;        // column of Kiv's start tile
  int16_t start_y = 0;        // row of Kiv's start tile
  int16_t monster_count = 0;  // before the difficulty bonus; 1 to 20 in the editor
  int16_t dot_count = 0;      // dots to eat to finish the maze
  int16_t tiles[kMazeTiles][kMazeTiles] = {};  // [column][row], stored column by column
  int16_t item_values[kItemKinds] = {};        // points for item kinds 1 to 8
};

// Word offset of tile (x, y) inside the record.
constexpr int tile_word(int x, int y) { return 6 + x * kMazeTiles + y; }

// Unpacks up to 996 bytes into the record, word by word, little-endian. Words
// beyond the bytes given keep what they held. Returns the bytes used.
std::size_t decode_map_record(const unsigned char* bytes, std::size_t size, MapRecord& map);
// Packs the record into exactly 996 bytes, little-endian.
void encode_map_record(const MapRecord& map, unsigned char out[kMapRecordBytes]);

// Reads a map file into the record as one block: returns the bytes read (a short
// file leaves the rest of the record as it was), or -1 when it is no plain file
// or cannot be opened.
long read_map_file(const char* path, MapRecord& map);
// Writes the record as one 996-byte block with write_file_safely: an existing
// file keeps its links, mode and owner, and is untouched unless the whole write worked.
bool write_map_file(const char* path, const MapRecord& map);

// NEW: every tile blank floor, default item values, three monsters; the
// markers and the dot count keep what they held.
void reset_map(MapRecord& map);
// The item values and the monster count of a new map, the rest untouched.
void set_default_values(MapRecord& map);
// Before a save: counts the dots and copies the markers' positions into the
// header (the last marker visited wins; a missing marker keeps the old value).
void recount_map(MapRecord& map);

// The joined piece (1 to 16) a wall tile takes from its wall neighbours, or 0
// when the tile is not a wall.
int wall_shape(const MapRecord& map, int x, int y);
// Reshapes every wall tile, column by column, writing each code at once.
void apply_wall_shapes(MapRecord& map);

// Corners of a tile, as bits.
enum TileCorner { kCornerTopLeft = 1, kCornerTopRight = 2, kCornerBottomLeft = 4, kCornerBottomRight = 8 };
// For every tile, the corners that lie inside a wall block: the pictures of the
// four tiles around the corner all join towards it. A piece knows only its four
// sides and leaves such a corner open, so the maze drawing fills it. Reads the
// codes as they stand, shaped or not.
void find_closed_wall_corners(const MapRecord& map, uint8_t corners[kMazeTiles][kMazeTiles]);
