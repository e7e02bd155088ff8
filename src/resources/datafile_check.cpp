// The check a datafile passes before the library loads it, and the
// catalogue's rules for each of the twelve files.
//
// The library's loader reads every size and header word as it stands: a
// negative or huge size becomes a wild seek or allocation, a plain chunk is
// read by its second size word while its first says where the next object
// starts, a type of DAT_END reaches a null loader, and a bitmap, sample, font
// or tune whose header disagrees with its data is read past its end or makes
// the loader fail half-way and free memory twice. So the whole file is read
// here first and every object is checked down to its contents. Only the kinds
// this check reads fully are taken: 8-bit bitmaps, palettes, one-colour
// fonts, 8- and 16-bit samples, MIDI tunes and whatever the library loads as
// binary data (its own kind and every kind it has no loader for), each stored plain
// (the file as a whole may be packed; the library's packed file layer undoes
// that for both readers alike).
#include "resources/datafile_check.h"

#include <sys/stat.h>

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "maze/map_record.h"
#include "resources/resources.h"
#include "shell/shell.h"

namespace {

// Far above the largest of the game's datafiles (sounds.dat, under 1 MB)
// and its object count; a file past these is no datafile of the game.
constexpr std::size_t kMaxDatafileBytes = 32u << 20;
constexpr long kMaxObjects = 4096;
// The library adds each property by walking the object's list of them, so
// their number must stay small for loading to stay quick; the game's objects
// carry a handful. Its lookup of an object by name reads a name property into
// 512 bytes.
constexpr long kMaxPropertiesPerObject = 64;
constexpr long kMaxProperties = 16384;
constexpr long kMaxNameBytes = 511;
constexpr long kMaxPropertyBytes = 64 * 1024;
constexpr uint32_t kNameProperty = DAT_ID('N', 'A', 'M', 'E');

constexpr int kPaletteBytes = PAL_SIZE * 4;
constexpr int kPaletteMax = 63;  // colour components are 6 bits
constexpr int kMidiTracks = 32;
constexpr long kLastCharacter = 0x10FFFF;

// Big-endian reads that stop at the end of their slice instead of passing it.
struct Reader {
  const unsigned char* p;
  std::size_t size;
  std::size_t pos = 0;
  bool ok = true;

  bool has(std::size_t n) const { return ok && size - pos >= n; }
  unsigned byte() {
    if (!has(1)) return ok = false, 0;
    return p[pos++];
  }
  unsigned word() {
    unsigned hi = byte();
    return (hi << 8) | byte();
  }
  int signed_word() { return static_cast<int16_t>(word()); }
  uint32_t quad() {
    uint32_t hi = word();
    return (hi << 16) | word();
  }
  long signed_quad() { return static_cast<int32_t>(quad()); }
  void skip(std::size_t n) {
    if (!has(n)) ok = false;
    else pos += n;
  }
  Reader slice(std::size_t n) {
    Reader r{p + pos, has(n) ? n : 0};
    skip(n);
    return r;
  }
  bool at_end() const { return ok && pos == size; }
  // A MIDI variable-length number: at most four bytes.
  long var_len() {
    long v = 0;
    for (int i = 0; i < 4; ++i) {
      unsigned b = byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    ok = false;
    return 0;
  }
};

// The checks of each kind return nullptr for sound contents, or what is wrong.

const char* check_bitmap(Reader r, DatafileObject& o) {
  int bits = r.signed_word();
  o.w = static_cast<int>(r.word());
  o.h = static_cast<int>(r.word());
  if (!r.ok) return "is a cut bitmap";
  // The game draws in 256 colours; other depths go through the library's
  // colour conversion, which the game never asks for.
  if (bits != 8) return "is a bitmap of a colour depth other than 8 bits";
  if (o.w < 1 || o.h < 1) return "is a bitmap of no size";
  r.skip(static_cast<std::size_t>(o.w) * static_cast<std::size_t>(o.h));
  if (!r.at_end()) return "is a bitmap whose size disagrees with its pixels";
  return nullptr;
}

const char* check_palette(Reader r) {
  if (r.size != kPaletteBytes) return "is a palette of the wrong size";
  for (int c = 0; c < PAL_SIZE; ++c) {
    for (int k = 0; k < 3; ++k) {
      if (r.byte() > kPaletteMax) return "is a palette with a colour above 63";
    }
    r.byte();  // padding
  }
  return nullptr;
}

const char* check_font(Reader r) {
  // Only the font format of library 3.9 on, in one colour: the game picks the
  // colour of every text. (A font that mixed one-colour and coloured ranges
  // would crash the library.)
  if (r.signed_word() != 0) return "is a font of an old or unknown format";
  unsigned ranges = r.word();
  if (!r.ok || ranges == 0) return "is a font without characters";
  for (unsigned i = 0; i < ranges; ++i) {
    unsigned depth = r.byte();
    long first = r.signed_quad();
    long last = r.signed_quad();
    if (!r.ok) return "is a cut font";
    if (depth != 1) return "is a font that is not one-colour";
    if (first < 0 || last < first || last > kLastCharacter) {
      return "is a font with a wrong character range";
    }
    for (long c = first; c <= last; ++c) {
      std::size_t w = r.word();
      std::size_t h = r.word();
      r.skip((w + 7) / 8 * h);
      if (!r.ok) return "is a cut font";
    }
  }
  if (!r.at_end()) return "is a font with bytes after its last character";
  return nullptr;
}

const char* check_sample(Reader r) {
  int bits = r.signed_word();
  unsigned freq = r.word();
  long length = r.signed_quad();
  if (!r.ok) return "is a cut sample";
  std::size_t channels = bits < 0 ? 2 : 1;
  if (bits < 0) bits = -bits;
  if (bits != 8 && bits != 16) return "is a sample of neither 8 nor 16 bits";
  if (freq == 0) return "is a sample of frequency 0";
  if (length < 1) return "is a sample of no length";
  r.skip(static_cast<std::size_t>(length) * channels * (bits / 8));
  if (!r.at_end()) return "is a sample whose length disagrees with its data";
  return nullptr;
}

// One track of a tune, event by event: the library's player follows the
// events without looking at the track's length, so the track must end in
// its end-of-track event, and every note and controller value must be below
// 128 (the player indexes tables with them). `ticks` is the track's length.
bool midi_track_is_sound(Reader t, long& ticks) {
  unsigned running = 0;
  ticks = 0;
  for (;;) {
    ticks += t.var_len();  // delta time; 32 tracks of 4-byte deltas cannot overflow
    unsigned status = t.byte();
    if (!t.ok) return false;
    if (status == 0xFF) {
      unsigned type = t.byte();
      long len = t.var_len();
      Reader data = t.slice(static_cast<std::size_t>(len));
      if (!t.ok) return false;
      if (type == 0x2F) return len == 0;
      if (type == 0x51 && (len != 3 || data.quad() == 0)) return false;  // tempo: 3 bytes, not 0
      running = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      t.skip(static_cast<std::size_t>(t.var_len()));
      running = 0;
    } else if (status >= 0xF0) {
      return false;
    } else {
      if (status & 0x80) {
        running = status;
      } else {
        if (!running) return false;
        --t.pos;  // a data byte under running status
      }
      int data_bytes = ((running & 0xF0) == 0xC0 || (running & 0xF0) == 0xD0) ? 1 : 2;
      for (int i = 0; i < data_bytes; ++i) {
        if (t.byte() & 0x80) return false;
      }
    }
    if (!t.ok) return false;
  }
}

const char* check_midi(Reader r) {
  int divisions = r.signed_word();
  if (!r.ok) return "is a cut MIDI tune";
  if (divisions < 1) return "is a MIDI tune of no beat divisions";
  // The game loops its tunes: one that lasts no time would be restarted by
  // the library's player for ever, inside its timer, and stop the game.
  long longest = 0;
  for (int i = 0; i < kMidiTracks; ++i) {
    long len = r.signed_quad();
    if (!r.ok || len < 0) return "is a cut MIDI tune";
    Reader track = r.slice(static_cast<std::size_t>(len));
    if (!r.ok) return "is a cut MIDI tune";
    long ticks = 0;
    if (len > 0 && !midi_track_is_sound(track, ticks)) return "is a MIDI tune with a damaged track";
    if (ticks > longest) longest = ticks;
  }
  if (!r.at_end()) return "is a MIDI tune with bytes after its last track";
  if (longest < 1) return "is a MIDI tune that lasts no time";
  return nullptr;
}

// One property after its mark: its id, its size and its bytes.
bool property_is_sound(Reader& f) {
  long id = f.signed_quad();
  long size = f.signed_quad();
  if (!f.ok || id == DAT_END || size < 0 || size > kMaxPropertyBytes) return false;
  if (static_cast<uint32_t>(id) == kNameProperty && size > kMaxNameBytes) return false;
  f.skip(static_cast<std::size_t>(size));
  return f.ok;
}

const char* check_contents(Reader r, DatafileObject& o) {
  switch (o.type) {
    case DAT_DATA: return nullptr;
    case DAT_BITMAP: return check_bitmap(r, o);
    case DAT_PALETTE: return check_palette(r);
    case DAT_FONT: return check_font(r);
    case DAT_SAMPLE: return check_sample(r);
    case DAT_MIDI: return check_midi(r);
    // Kinds with loaders of their own that the game never needs, and the
    // end mark, which has no loader at all.
    case DAT_FILE:
    case DAT_PATCH:
    case DAT_FLI:
    case DAT_RLE_SPRITE:
    case DAT_C_SPRITE:
    case DAT_XC_SPRITE:
    case DAT_END: return "is of a kind the game does not use";
    // Any other kind (the dat tool's "info" object, say) loads as binary data.
    default: return nullptr;
  }
}

}  // namespace

DatafileVerdict check_datafile_bytes(const char* name, const unsigned char* bytes,
                                     std::size_t count, std::vector<DatafileObject>& objects,
                                     char* fault, std::size_t fault_size) {
  objects.clear();
  Reader f{bytes, count};
  if (f.quad() != static_cast<uint32_t>(DAT_MAGIC)) return DatafileVerdict::kUnreadable;
  long n = f.signed_quad();
  if (!f.ok || n < 0 || n > kMaxObjects) return DatafileVerdict::kUnreadable;
  long properties = 0;
  for (long i = 0; i < n; ++i) {
    long type = f.signed_quad();
    long own = 0;
    while (f.ok && type == DAT_PROPERTY) {
      if (++own > kMaxPropertiesPerObject || ++properties > kMaxProperties) {
        return DatafileVerdict::kUnreadable;
      }
      if (!property_is_sound(f)) return DatafileVerdict::kUnreadable;
      type = f.signed_quad();
    }
    long stored = f.signed_quad();
    long unpacked = f.signed_quad();  // what the library reads a plain chunk by
    if (!f.ok || stored < 0 || unpacked != stored) {
      // A negative second word marks an object packed on its own; the game's
      // files never hold one, and this check could not read its contents.
      return DatafileVerdict::kUnreadable;
    }
    Reader chunk = f.slice(static_cast<std::size_t>(stored));
    if (!f.ok) return DatafileVerdict::kUnreadable;
    DatafileObject o{static_cast<int>(type), stored, 0, 0};
    if (const char* what = check_contents(chunk, o)) {
      std::snprintf(fault, fault_size, "%s object %ld %s", name, i, what);
      return DatafileVerdict::kWrongContents;
    }
    objects.push_back(o);
  }
  return DatafileVerdict::kGood;
}

namespace {

// The whole file as the library's packed file layer reads it; false when it
// is no regular file, cannot be read or unpacks to more than any datafile of
// the game holds.
bool read_unpacked(const char* path, std::vector<unsigned char>& bytes) {
  bytes.clear();
  struct stat st;
  if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  PACKFILE* f = pack_fopen(path, F_READ_PACKED);
  if (!f) return false;
  constexpr std::size_t kStep = 64 * 1024;
  // A plain file unpacks to about its own size: room for that at once saves
  // moving the bytes read so far each time the buffer grows.
  bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), kMaxDatafileBytes) + kStep);
  bool whole = true;
  for (;;) {
    std::size_t had = bytes.size();
    if (had > kMaxDatafileBytes) {
      whole = false;
      break;
    }
    bytes.resize(had + kStep);
    long got = pack_fread(bytes.data() + had, kStep, f);
    if (got < 0) got = 0;
    bytes.resize(had + static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < kStep) break;
  }
  if (pack_ferror(f)) whole = false;
  pack_fclose(f);
  return whole;
}

// Little-endian reads for the instruments, which keep the byte order of the
// sound card's patch files.
uint32_t le_quad(Reader& r) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(r.byte()) << (8 * i);
  return v;
}

unsigned le_word(Reader& r) {
  unsigned lo = r.byte();
  return lo | r.byte() << 8;
}

constexpr std::size_t kPatchIdBytes = 22;
constexpr std::size_t kPatchHeaderSkip = 65 + 2 + 109;  // description, volume, reserved
constexpr std::size_t kPatchLayerSkip = 40;
constexpr unsigned kMaxPatchLayers = 64;  // the synthesiser keeps no more
constexpr std::size_t kLayerNameBytes = 8;
constexpr std::size_t kLayerMiddleSkip = 2 + 1 + 6 + 6 + 6;  // fine tune, pan, envelope, vibrato
constexpr std::size_t kLayerTailSkip = 2 + 2 + 36;          // scaling, reserved
constexpr unsigned kLoopModes = 4 | 8 | 16;

// One instrument, as the synthesiser reads it: every layer's sample lies
// inside the object, its loop inside the sample, and its pitch can be worked
// out (the synthesiser divides by the base note).
const char* check_patch(Reader r) {
  static const unsigned char kId[kPatchIdBytes] = "GF1PATCH110\0ID#000002";
  if (!r.has(kPatchIdBytes) || std::memcmp(r.p, kId, kPatchIdBytes) != 0) {
    return "is an instrument of an unknown format";
  }
  r.skip(kPatchIdBytes + kPatchHeaderSkip);
  unsigned layers = r.byte();
  r.skip(kPatchLayerSkip);
  if (!r.ok) return "is a cut instrument";
  if (layers < 1 || layers > kMaxPatchLayers) return "is an instrument of a wrong layer count";
  for (unsigned i = 0; i < layers; ++i) {
    r.skip(kLayerNameBytes);
    uint32_t length = le_quad(r);
    uint32_t loop_start = le_quad(r);
    uint32_t loop_end = le_quad(r);
    unsigned freq = le_word(r);
    le_quad(r);  // lowest note
    le_quad(r);  // highest note
    uint32_t base_note = le_quad(r);
    r.skip(kLayerMiddleSkip);
    unsigned mode = r.byte();
    r.skip(kLayerTailSkip);
    if (!r.ok) return "is a cut instrument";
    if (freq == 0 || base_note == 0) return "is an instrument without a pitch";
    if (length > r.size - r.pos) return "is an instrument whose sample runs past its end";
    if (loop_start > loop_end || loop_end > length) {
      return "is an instrument whose loop lies outside its sample";
    }
    if ((mode & kLoopModes) && loop_start == loop_end) return "is an instrument with an empty loop";
    r.skip(length);
  }
  if (!r.at_end()) return "is an instrument with bytes after its last sample";
  return nullptr;
}

}  // namespace

DatafileVerdict check_datafile_file(const char* path, const char* name,
                                    std::vector<DatafileObject>& objects, char* fault,
                                    std::size_t fault_size) {
  objects.clear();
  std::vector<unsigned char> bytes;
  if (!read_unpacked(path, bytes)) return DatafileVerdict::kUnreadable;
  return check_datafile_bytes(name, bytes.data(), bytes.size(), objects, fault, fault_size);
}

namespace {

// An instrument packed on its own: where its size words lie in the
// unpacked file, its place and the size it unpacks to.
struct PackedPatch {
  std::size_t sizes_at;
  long index;
  long stored;
  long unpacked;
};

// Unpacks the instruments packed on their own with the library's own reader,
// in one pass through the file as the synthesiser makes it, and checks each.
// nullptr when all are sound, else the fault of the first that is not.
const char* check_packed_patches(const char* path, const std::vector<PackedPatch>& patches,
                                 long& index) {
  if (patches.empty()) return nullptr;
  PACKFILE* f = pack_fopen(path, F_READ_PACKED);
  if (!f) return "cannot be read";
  std::size_t pos = 0;
  std::vector<unsigned char> contents;
  const char* what = nullptr;
  for (const PackedPatch& p : patches) {
    index = p.index;
    if (p.unpacked < 0 || static_cast<unsigned long>(p.unpacked) > kMaxDatafileBytes ||
        pack_fseek(f, static_cast<int>(p.sizes_at - pos)) != 0) {
      what = "is cut or damaged";
      break;
    }
    PACKFILE* chunk = pack_fopen_chunk(f, FALSE);
    if (!chunk) {
      what = "is cut or damaged";
      break;
    }
    contents.resize(static_cast<std::size_t>(p.unpacked));
    const long got = pack_fread(contents.data(), p.unpacked, chunk);
    const bool whole = got == p.unpacked && !pack_ferror(chunk);
    f = pack_fclose_chunk(chunk);  // the file goes on after the object
    pos = p.sizes_at + 8 + static_cast<std::size_t>(p.stored);
    if (!whole || !f) {
      what = "is cut or damaged";
      break;
    }
    what = check_patch(Reader{contents.data(), contents.size()});
    if (what) break;
  }
  if (f) pack_fclose(f);
  return what;
}

}  // namespace

bool check_patch_set_file(const char* path, char* fault, std::size_t fault_size) {
  std::vector<unsigned char> bytes;
  if (!read_unpacked(path, bytes)) {
    std::snprintf(fault, fault_size, "%s cannot be read", kPatchSetName);
    return false;
  }
  // The synthesiser and the library's lookup of its index both walk the file
  // to its end, whatever its object count says.
  Reader f{bytes.data(), bytes.size()};
  if (f.quad() != static_cast<uint32_t>(DAT_MAGIC)) {
    std::snprintf(fault, fault_size, "%s is not a datafile", kPatchSetName);
    return false;
  }
  long n = f.signed_quad();
  long properties = 0;
  long i = 0;
  std::vector<PackedPatch> packed;
  for (; f.ok && !f.at_end(); ++i) {
    long type = f.signed_quad();
    long own = 0;
    while (f.ok && type == DAT_PROPERTY) {
      if (++own > kMaxPropertiesPerObject || ++properties > kMaxProperties ||
          !property_is_sound(f)) {
        std::snprintf(fault, fault_size, "%s object %ld has damaged properties", kPatchSetName, i);
        return false;
      }
      type = f.signed_quad();
    }
    const std::size_t sizes_at = f.pos;
    long stored = f.signed_quad();
    long unpacked = f.signed_quad();
    Reader chunk = f.slice(static_cast<std::size_t>(stored < 0 ? 0 : stored));
    if (!f.ok || stored < 0 || i >= kMaxObjects) {
      std::snprintf(fault, fault_size, "%s object %ld is cut or damaged", kPatchSetName, i);
      return false;
    }
    if (type != DAT_PATCH) continue;  // the index and anything else are read as text or skipped
    if (unpacked != stored) {
      packed.push_back({sizes_at, i, stored, unpacked == LONG_MIN ? -1 : -unpacked});
    } else if (const char* what = check_patch(chunk)) {
      std::snprintf(fault, fault_size, "%s object %ld %s", kPatchSetName, i, what);
      return false;
    }
  }
  if (!f.ok || i != n) {
    std::snprintf(fault, fault_size, "%s is cut or damaged", kPatchSetName);
    return false;
  }
  long index = 0;
  if (const char* what = check_packed_patches(path, packed, index)) {
    std::snprintf(fault, fault_size, "%s object %ld %s", kPatchSetName, index, what);
    return false;
  }
  return true;
}

namespace {

// What the game relies on for one object: its kind (0 for any) and, for a
// bitmap, its least width and height.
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

// Message buffer of the catalogue check; it names the file and the object.
char layout_message[200];

const char* check_objects(const char* name, const std::vector<DatafileObject>& objects,
                          const ObjectRule* rules, int rule_count) {
  int count = static_cast<int>(objects.size());
  if (count < rule_count) {
    std::snprintf(layout_message, sizeof layout_message,
                  "%s holds %d objects, the game needs %d", name, count, rule_count);
    return layout_message;
  }
  for (int i = 0; i < rule_count; ++i) {
    const ObjectRule& rule = rules[i];
    const DatafileObject& o = objects[i];
    if (rule.kind == 0) continue;
    if (o.type != rule.kind) {
      std::snprintf(layout_message, sizeof layout_message, "%s object %d is not %s", name, i,
                    kind_name(rule.kind));
      return layout_message;
    }
    if (rule.kind == DAT_BITMAP && (o.w < rule.min_w || o.h < rule.min_h)) {
      std::snprintf(layout_message, sizeof layout_message,
                    "%s object %d is a bitmap of %dx%d, the game needs at least %dx%d", name, i,
                    o.w, o.h, rule.min_w, rule.min_h);
      return layout_message;
    }
  }
  return nullptr;
}

const char* check_maps(const char* name, const std::vector<DatafileObject>& objects) {
  int count = static_cast<int>(objects.size());
  if (count < kBuiltInMazeCount) {
    std::snprintf(layout_message, sizeof layout_message,
                  "%s holds %d mazes, the game needs %d", name, count, kBuiltInMazeCount);
    return layout_message;
  }
  for (int i = 0; i < kBuiltInMazeCount; ++i) {
    if (objects[i].type != DAT_DATA || objects[i].size < static_cast<long>(kMapRecordBytes)) {
      std::snprintf(layout_message, sizeof layout_message,
                    "%s object %d is not a maze record of %d bytes", name, i,
                    static_cast<int>(kMapRecordBytes));
      return layout_message;
    }
  }
  return nullptr;
}

bool is_tile_set(const char* name) {
  for (int s = 0; s < kTileSetCount; ++s) {
    if (std::strcmp(name, kDatafileNames[kFirstTileSetDatafile + s]) == 0) return true;
  }
  return false;
}

}  // namespace

const char* check_catalogue(const char* name, const std::vector<DatafileObject>& objects) {
  if (std::strcmp(name, kDatafileNames[kKivDatafile]) == 0) {
    return check_objects(name, objects, kKivRules, kKivObjectCount);
  }
  if (std::strcmp(name, kDatafileNames[kKiv2Datafile]) == 0) {
    return check_objects(name, objects, kKiv2Rules, kKiv2ObjectCount);
  }
  if (std::strcmp(name, kDatafileNames[kSoundsDatafile]) == 0) {
    return check_objects(name, objects, kSoundsRules, kSoundsObjectCount);
  }
  if (std::strcmp(name, kDatafileNames[kMapsDatafile]) == 0) return check_maps(name, objects);
  if (is_tile_set(name)) {
    ObjectRule tiles[kTileSetObjectCount];
    for (ObjectRule& rule : tiles) rule = kTile;
    return check_objects(name, objects, tiles, kTileSetObjectCount);
  }
  std::snprintf(layout_message, sizeof layout_message, "%s is not a datafile of the game", name);
  return layout_message;
}
