// The twelve datafiles: loading them at start-up, checking that every object
// sits where the game looks for it, and typed access to the objects.
#include "resources/resources.h"

#include <cstdio>
#include <cstring>

#include "maze/map_record.h"
#include "shell/shell.h"

DATAFILE* kiv_data = nullptr;
DATAFILE* kiv2_data = nullptr;
DATAFILE* maps_data = nullptr;
DATAFILE* sounds_data = nullptr;
DATAFILE* tile_sets[kTileSetCount] = {};

const char* const kDatafileNames[12] = {
    "kiv.dat",  "kiv2.dat", "maps.dat", "set0.dat", "set1.dat", "set2.dat",
    "set3.dat", "set4.dat", "set5.dat", "set6.dat", "set7.dat", "sounds.dat",
};

BITMAP* kiv_bitmap(int index) { return static_cast<BITMAP*>(kiv_data[index].dat); }
RGB* kiv_palette(int index) { return static_cast<RGB*>(kiv_data[index].dat); }
FONT* kiv_font(int index) { return static_cast<FONT*>(kiv_data[index].dat); }
BITMAP* kiv2_bitmap(int index) { return static_cast<BITMAP*>(kiv2_data[index].dat); }

namespace {

// Objects in a loaded datafile, up to its DAT_END entry.
int object_count(const DATAFILE* data) {
  int n = 0;
  while (data[n].type != DAT_END) ++n;
  return n;
}

// What the game relies on for one object: its kind (0 for any) and, for a
// bitmap, its least width and height; for binary data, its least size.
struct ObjectRule {
  int kind;
  int min_w;
  int min_h;
};

constexpr ObjectRule kAny = {0, 0, 0};
constexpr ObjectRule kBitmap = {DAT_BITMAP, 1, 1};
constexpr ObjectRule kPalette = {DAT_PALETTE, 0, 0};
constexpr ObjectRule kFont = {DAT_FONT, 0, 0};
constexpr ObjectRule kSample = {DAT_SAMPLE, 0, 0};
constexpr ObjectRule kMidi = {DAT_MIDI, 0, 0};
constexpr ObjectRule kTile = {DAT_BITMAP, kTileSize, kTileSize};

const ObjectRule kKivRules[kKivObjectCount] = {
    {DAT_BITMAP, 20, 10},   // 0 small down arrow
    {DAT_BITMAP, 190, 15},  // 1 button face, also copied 190x15
    {DAT_BITMAP, 30, 30},   // 2 options left arrow
    {DAT_BITMAP, 30, 30},   // 3 options right arrow
    kBitmap,                // 4 title button pattern
    {DAT_BITMAP, 20, 10},   // 5 small up arrow
    kPalette,               // 6 game palette
    kFont,                  // 7 heading font
    kBitmap,                // 8 game over picture
    kBitmap,                // 9 upper panel
    kAny,                   // 10 not used
    kFont,                  // 11 text font
    kBitmap,                // 12 menu logo
    kBitmap,                // 13 editor pattern
    kBitmap,                // 14 menu pattern
    kBitmap,                // 15 lower panel
    {DAT_BITMAP, kScreenWidth, kScreenHeight},  // 16 title picture
    kPalette,               // 17 title palette
};

const ObjectRule kKiv2Rules[kKiv2ObjectCount] = {
    kAny,    kAny,    kBitmap, kBitmap, kBitmap, kBitmap, kBitmap, kAny,    kBitmap,
    kAny,    kBitmap, kBitmap, kBitmap, kBitmap, kBitmap, kBitmap, kBitmap, kBitmap,
};

const ObjectRule kSoundsRules[kSoundsObjectCount] = {
    kSample, kSample, kSample, kSample, kSample, kSample, kSample, kSample, kSample,
    kMidi,   kMidi,   kMidi,   kMidi,   kMidi,   kMidi,   kMidi,   kMidi,   kSample,
};

const char* kind_name(int kind) {
  switch (kind) {
    case DAT_BITMAP: return "a bitmap";
    case DAT_PALETTE: return "a palette";
    case DAT_FONT: return "a font";
    case DAT_SAMPLE: return "a sample";
    case DAT_MIDI: return "a MIDI tune";
    case DAT_DATA: return "binary data";
    default: return "an object";
  }
}

// Message buffer of the layout check; it names the file and the object.
char layout_message[200];

const char* check_objects(const char* name, const DATAFILE* data, const ObjectRule* rules,
                          int rule_count) {
  int count = object_count(data);
  if (count < rule_count) {
    std::snprintf(layout_message, sizeof layout_message,
                  "%s holds %d objects, the game needs %d", name, count, rule_count);
    return layout_message;
  }
  for (int i = 0; i < rule_count; ++i) {
    const ObjectRule& rule = rules[i];
    if (rule.kind == 0) continue;
    if (data[i].type != rule.kind || !data[i].dat) {
      std::snprintf(layout_message, sizeof layout_message, "%s object %d is not %s", name, i,
                    kind_name(rule.kind));
      return layout_message;
    }
    if (rule.kind == DAT_BITMAP) {
      const BITMAP* bmp = static_cast<const BITMAP*>(data[i].dat);
      if (bmp->w < rule.min_w || bmp->h < rule.min_h) {
        std::snprintf(layout_message, sizeof layout_message,
                      "%s object %d is a bitmap of %dx%d, the game needs at least %dx%d", name, i,
                      bmp->w, bmp->h, rule.min_w, rule.min_h);
        return layout_message;
      }
    }
  }
  return nullptr;
}

const char* check_maps(const char* name, const DATAFILE* data) {
  int count = object_count(data);
  if (count < kBuiltInMazeCount) {
    std::snprintf(layout_message, sizeof layout_message,
                  "%s holds %d mazes, the game needs %d", name, count, kBuiltInMazeCount);
    return layout_message;
  }
  for (int i = 0; i < kBuiltInMazeCount; ++i) {
    if (data[i].type != DAT_DATA || !data[i].dat ||
        data[i].size < static_cast<long>(kMapRecordBytes)) {
      std::snprintf(layout_message, sizeof layout_message,
                    "%s object %d is not a maze record of %d bytes", name, i,
                    static_cast<int>(kMapRecordBytes));
      return layout_message;
    }
  }
  return nullptr;
}

// "set0.dat" to "set7.dat" -> 0 to 7; -1 for any other name.
int tile_set_number(const char* name) {
  for (int s = 0; s < kTileSetCount; ++s) {
    if (std::strcmp(name, kDatafileNames[3 + s]) == 0) return s;
  }
  return -1;
}

// The library reads a cut or damaged datafile past its end and crashes, so
// the file's object structure is walked first: every object's chunk must lie
// wholly inside the file.
bool datafile_is_whole(const char* name) {
  constexpr long kMaxObjects = 100000;
  PACKFILE* f = pack_fopen(name, F_READ_PACKED);
  if (!f) return false;
  bool whole = pack_mgetl(f) == DAT_MAGIC;
  long count = whole ? pack_mgetl(f) : 0;
  if (pack_feof(f) || count < 0 || count > kMaxObjects) whole = false;
  for (long i = 0; whole && i < count; ++i) {
    long type = pack_mgetl(f);
    while (type == DAT_PROPERTY && !pack_feof(f)) {
      pack_mgetl(f);  // property id
      long size = pack_mgetl(f);
      if (size < 0 || pack_feof(f) || pack_fseek(f, size) != 0) {
        whole = false;
        break;
      }
      type = pack_mgetl(f);
    }
    if (!whole) break;
    long stored = pack_mgetl(f);  // negative for a chunk packed on its own
    pack_mgetl(f);                // size once unpacked
    if (pack_feof(f)) {
      whole = false;
      break;
    }
    long skip = stored < 0 ? -stored : stored;
    if (skip > 0) {
      // Reading its last byte proves the chunk is all there.
      if ((skip > 1 && pack_fseek(f, skip - 1) != 0) || pack_getc(f) == EOF) whole = false;
    }
  }
  if (pack_ferror(f)) whole = false;
  pack_fclose(f);
  return whole;
}

DATAFILE* load_checked(const char* name) {
  char message[200];
  DATAFILE* data = datafile_is_whole(name) ? load_datafile(name) : nullptr;
  if (!data) {
    std::snprintf(message, sizeof message, "Cannot load file %s", name);
    fatal_error(message);
  }
  if (const char* fault = check_datafile_layout(name, data)) {
    std::snprintf(message, sizeof message, "Wrong contents in file %s: %s", name, fault);
    fatal_error(message);
  }
  return data;
}

}  // namespace

const char* check_datafile_layout(const char* name, DATAFILE* data) {
  if (!data) {
    std::snprintf(layout_message, sizeof layout_message, "%s is not loaded", name);
    return layout_message;
  }
  if (std::strcmp(name, "kiv.dat") == 0) return check_objects(name, data, kKivRules, kKivObjectCount);
  if (std::strcmp(name, "kiv2.dat") == 0) {
    return check_objects(name, data, kKiv2Rules, kKiv2ObjectCount);
  }
  if (std::strcmp(name, "sounds.dat") == 0) {
    return check_objects(name, data, kSoundsRules, kSoundsObjectCount);
  }
  if (std::strcmp(name, "maps.dat") == 0) return check_maps(name, data);
  if (tile_set_number(name) >= 0) {
    ObjectRule tiles[kTileSetObjectCount];
    for (ObjectRule& rule : tiles) rule = kTile;
    return check_objects(name, data, tiles, kTileSetObjectCount);
  }
  std::snprintf(layout_message, sizeof layout_message, "%s is not a datafile of the game", name);
  return layout_message;
}

BITMAP* tile_bitmap(int code) {
  int s = code / 100;  // truncates toward zero: -5 is set 0, index -5
  int k = code % 100;
  if (s < 0 || s >= kTileSetCount || k < 0) return nullptr;
  DATAFILE* set = tile_sets[s];
  if (!set || k >= object_count(set) || set[k].type != DAT_BITMAP) return nullptr;
  return static_cast<BITMAP*>(set[k].dat);
}

void load_datafiles() {
  std::printf("Loading set graphics ...\n");
  for (int s = 0; s < kTileSetCount; ++s) tile_sets[s] = load_checked(kDatafileNames[3 + s]);
  kiv2_data = load_checked("kiv2.dat");
  maps_data = load_checked("maps.dat");
  std::printf("Loading title graphics ... \n");
  kiv_data = load_checked("kiv.dat");
  std::printf("Loading sounds ...\n");
  sounds_data = load_checked("sounds.dat");
}
