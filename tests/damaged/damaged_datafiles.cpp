// Damaged datafiles for the start-up tests. The objects of a good file are
// found by a walk of their own here, so that the damage lands where the
// loader reads sizes and header words, not only in pixels or samples (where
// a change leaves a file the game can still use).
#include "damaged/damaged_datafiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "resources/datafile_names.h"

namespace {

const auto& kNames = kDatafileNames;

using Bytes = std::vector<unsigned char>;

uint32_t get32(const Bytes& b, std::size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void put32(Bytes& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

void append32(Bytes& b, uint32_t v) {
  b.resize(b.size() + 4);
  put32(b, b.size() - 4, v);
}

void append16(Bytes& b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}

constexpr uint32_t id(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
         uint32_t(uint8_t(s[2])) << 8 | uint8_t(s[3]);
}

// Where one object of an unpacked datafile lies.
struct Placed {
  std::size_t start;  // its first property, or its type word
  std::size_t type;   // the type word; the two size words follow
  std::size_t data;
  uint32_t kind;
  uint32_t size;
};

std::vector<Placed> walk(const Bytes& b) {
  std::vector<Placed> objects;
  std::size_t at = 12;  // file magic, datafile magic, object count
  uint32_t count = get32(b, 8);
  for (uint32_t i = 0; i < count; ++i) {
    Placed p{};
    p.start = at;
    while (get32(b, at) == id("prop")) at += 12 + get32(b, at + 8);
    p.type = at;
    p.kind = get32(b, at);
    p.size = get32(b, at + 4);
    p.data = at + 12;
    at = p.data + p.size;
    objects.push_back(p);
  }
  return objects;
}

// Byte offsets whose change the loader cannot pass over unharmed: the
// magic words, the count, each object's type and size words and the header
// words of its contents.
std::vector<std::size_t> structure_bytes(const Bytes& b) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < 12; ++i) at.push_back(i);
  for (const Placed& p : walk(b)) {
    for (std::size_t i = p.type; i < p.data; ++i) at.push_back(i);
    std::size_t header = 0;
    if (p.kind == id("BMP ")) header = 6;
    if (p.kind == id("SAMP")) header = 8;
    if (p.kind == id("FONT")) header = 13;
    if (p.kind == id("MIDI")) header = 6;
    for (std::size_t i = 0; i < header; ++i) at.push_back(p.data + i);
  }
  return at;
}

// A datafile of one object of `kind` whose contents are `body`.
Bytes one_object(uint32_t kind, const Bytes& body) {
  Bytes b;
  append32(b, id("slh."));
  append32(b, id("ALL."));
  append32(b, 1);
  append32(b, kind);
  append32(b, static_cast<uint32_t>(body.size()));
  append32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// A tune of one track holding `events`, all other tracks empty.
Bytes tune(unsigned divisions, const Bytes& events) {
  Bytes t;
  append16(t, divisions);
  append32(t, static_cast<uint32_t>(events.size()));
  t.insert(t.end(), events.begin(), events.end());
  for (int i = 1; i < 32; ++i) append32(t, 0);
  return t;
}

// `count` empty properties: more than the check lets an object carry.
Bytes empty_properties(int count) {
  Bytes b;
  for (int i = 0; i < count; ++i) {
    for (uint32_t v : {id("prop"), id("XXXX"), 0u}) append32(b, v);
  }
  return b;
}

Bytes name_property(const std::string& name) {
  Bytes b;
  for (uint32_t v : {id("prop"), id("NAME"), static_cast<uint32_t>(name.size())}) append32(b, v);
  b.insert(b.end(), name.begin(), name.end());
  return b;
}

// Objects with header words that the library's loader takes on trust.
void add_crafted(std::vector<DamagedDatafile>& out, const std::vector<Bytes>& good) {
  auto add = [&](const char* label, const char* name, Bytes b) {
    out.push_back({std::string(name) + "-" + label, name, std::move(b)});
  };
  Bytes b;

  // A size word of 2^31 or more, in an object and in a property.
  b = one_object(id("BMP "), {0});
  put32(b, 16, 0x80000000u);
  put32(b, 20, 0x80000000u);
  add("size-2GB", "kiv.dat", b);
  b.clear();
  for (uint32_t v : {id("slh."), id("ALL."), 1u, id("prop"), id("NAME"), 0xFFFFFFF0u}) append32(b, v);
  b.resize(40, 'x');
  add("property-size-negative", "kiv.dat", b);
  b = one_object(id("DATA"), {1, 2, 3, 4});
  put32(b, 8, 0x7FFFFFFFu);
  add("count-huge", "maps.dat", b);
  add("empty", "set2.dat", {});

  // The second size word, which the library reads a plain chunk by.
  std::vector<Placed> kiv2 = walk(good[1]);
  b = good[1];
  b[kiv2[11].type + 10] ^= 0x10;
  add("object-11-unpacked-size", "kiv2.dat", b);
  b = good[1];
  put32(b, kiv2[3].type + 8, 0);
  add("object-3-unpacked-size-0", "kiv2.dat", b);
  b = good[1];
  put32(b, kiv2[3].type + 8, static_cast<uint32_t>(-static_cast<int32_t>(kiv2[3].size)));
  add("object-3-packed-alone", "kiv2.dat", b);

  // An object of type DAT_END.
  b = good[3];
  put32(b, walk(b)[0].type, 0xFFFFFFFFu);
  add("type-end", "set0.dat", b);
  b = good[3];
  put32(b, walk(b)[5].type, id("FILE"));
  add("type-nested-datafile", "set0.dat", b);

  // Bitmaps.
  b = one_object(id("BMP "), {0, 8, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6});
  add("bitmap-65535x65535", "set1.dat", b);
  b = good[0];
  b[walk(b)[16].data + 1] = 32;  // 32 bits a pixel
  add("bitmap-32-bits", "kiv.dat", b);
  b = good[0];
  b[walk(b)[16].data + 5] = 0;  // 640x0
  b[walk(b)[16].data + 4] = 0;
  add("bitmap-no-height", "kiv.dat", b);

  // Palettes, fonts, samples and tunes.
  b = good[0];
  b[walk(b)[6].data + 4 * 15] = 64;
  add("palette-colour-64", "kiv.dat", b);
  Bytes font;
  append16(font, 0);
  append16(font, 1);
  font.push_back(1);
  append32(font, 0);
  append32(font, 0x7FFFFFFE);
  for (int i = 0; i < 420; ++i) append32(font, 0x00010001);  // 1x1 glyphs, then the file ends
  add("font-huge-range", "kiv.dat", one_object(id("FONT"), font));
  font.clear();
  append16(font, 0);
  append16(font, 2);
  font.push_back(1);
  append32(font, 32);
  append32(font, 32);
  append32(font, 0x00080001);
  font.push_back(0xFF);
  font.push_back(8);
  append32(font, 33);
  append32(font, 33);
  append32(font, 0x00010001);
  font.push_back(7);
  add("font-mixed-ranges", "kiv.dat", one_object(id("FONT"), font));
  b = good[0];
  b[walk(b)[7].data + 1] = 8;  // the obsolete 8x8 format
  add("font-old-format", "kiv.dat", b);
  Bytes sample;
  append16(sample, 16);
  append16(sample, 22050);
  append32(sample, 0x7FFFFFFF);
  sample.resize(1700, 0x80);
  add("sample-huge-length", "sounds.dat", one_object(id("SAMP"), sample));
  b = good[11];
  b[walk(b)[0].data + 1] = 12;  // 12 bits
  add("sample-12-bits", "sounds.dat", b);
  add("tune-divisions-0", "sounds.dat",
      one_object(id("MIDI"), tune(0, {0, 0xFF, 0x2F, 0})));
  add("tune-without-end", "sounds.dat",
      one_object(id("MIDI"), tune(96, {0, 0x90, 60, 100, 10, 0x80, 60, 0})));
  add("tune-note-200", "sounds.dat",
      one_object(id("MIDI"), tune(96, {0, 0x90, 200, 100, 0, 0xFF, 0x2F, 0})));
  add("tune-meta-past-track", "sounds.dat",
      one_object(id("MIDI"), tune(96, {0, 0xFF, 0x01, 0x7F, 'a', 0, 0xFF, 0x2F, 0})));
  add("tune-tempo-0", "sounds.dat",
      one_object(id("MIDI"), tune(96, {0, 0xFF, 0x51, 3, 0, 0, 0, 0, 0xFF, 0x2F, 0})));
  b = good[11];
  put32(b, walk(b)[9].data + 2, 0x7FFFFFF0u);  // first track's length
  add("tune-track-length-huge", "sounds.dat", b);
  // Tunes the looping player would restart without time passing.
  add("tune-no-events", "sounds.dat", one_object(id("MIDI"), tune(96, {})));
  add("tune-no-time", "sounds.dat",
      one_object(id("MIDI"), tune(96, {0, 0x90, 60, 100, 0, 0x80, 60, 0, 0, 0xFF, 0x2F, 0})));

  // Properties: too many empty ones (the loader's walk of them is
  // quadratic), and a name longer than the library's lookup reads.
  b = good[3];
  const Bytes many = empty_properties(65);
  b.insert(b.begin() + 12, many.begin(), many.end());
  add("properties-65", "set0.dat", b);
  b = good[3];
  const Bytes name = name_property(std::string(600, 'n'));
  b.insert(b.begin() + 12, name.begin(), name.end());
  add("property-name-600", "set0.dat", b);
}

}  // namespace

namespace {

std::vector<Bytes> read_good(const std::string& run_dir) {
  std::vector<Bytes> good;
  for (const char* name : kNames) {
    std::ifstream in(run_dir + "/" + name, std::ios::binary);
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if ((!in.good() && !in.eof()) || b.size() < 12) return {};
    good.push_back(std::move(b));
  }
  return good;
}

}  // namespace

std::vector<DamagedDatafile> make_one_object_datafiles(const std::string& run_dir) {
  std::vector<Bytes> good = read_good(run_dir);
  if (good.empty()) return {};
  const struct {
    const char* label;
    int file;
    int object;
  } picks[] = {{"bitmap", 1, 2}, {"palette", 0, 6}, {"font", 0, 11},
               {"sample", 11, 17}, {"tune", 11, 16}, {"maze", 2, 0}};
  std::vector<DamagedDatafile> out;
  for (const auto& pick : picks) {
    const Bytes& g = good[pick.file];
    Placed p = walk(g)[pick.object];
    Bytes body(g.begin() + p.data, g.begin() + p.data + p.size);
    out.push_back({pick.label, kNames[pick.file], one_object(p.kind, body)});
  }
  return out;
}

std::vector<DamagedDatafile> make_damaged_datafiles(const std::string& run_dir) {
  std::vector<Bytes> good = read_good(run_dir);
  if (good.size() != 12) return {};
  std::vector<DamagedDatafile> out;
  add_crafted(out, good);
  for (int f = 0; f < 12; ++f) {
    const Bytes& g = good[f];
    std::string name = kNames[f];
    std::vector<Placed> objects = walk(g);
    auto add = [&](const std::string& label, Bytes b) {
      out.push_back({name + "-" + label, name, std::move(b)});
    };
    // Cut short: half way, and inside the second object's header.
    add("cut-half", Bytes(g.begin(), g.begin() + g.size() / 2));
    add("cut-in-header", Bytes(g.begin(), g.begin() + objects[1].type + 6));
    // Zero-filled: the whole file, and the first object's header.
    add("zero-filled", Bytes(g.size(), 0));
    Bytes b = g;
    std::fill(b.begin() + objects[0].type, b.begin() + objects[0].data + 8, 0);
    add("zero-header", b);
    // Swapped: the second object's header with the file's last 16 bytes.
    b = g;
    std::swap_ranges(b.begin() + objects[1].type, b.begin() + objects[1].type + 16, b.end() - 16);
    add("swapped", b);
    // Random bytes changed: eight bytes of the structure, three times.
    std::vector<std::size_t> structure = structure_bytes(g);
    for (int seed = 0; seed < 3; ++seed) {
      std::mt19937 random(1000 * f + seed);
      b = g;
      std::set<std::size_t> picked;
      while (picked.size() < 8) {
        picked.insert(structure[random() % structure.size()]);
      }
      for (std::size_t at : picked) b[at] ^= static_cast<unsigned char>(1 + random() % 255);
      add("random-" + std::to_string(seed), b);
    }
  }
  return out;
}

namespace {

// A one-layer instrument of the sound card format the synthesiser reads,
// 8-bit, `length` bytes of sample with the loop given.
Bytes instrument(uint32_t length, uint32_t loop_start, uint32_t loop_end, unsigned base_note) {
  auto le = [](Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  static const char kId[] = "GF1PATCH110\0ID#000002";
  Bytes p(kId, kId + 22);
  p.resize(22 + 65 + 2 + 109, 0);
  p.push_back(1);  // layers
  p.resize(p.size() + 40, 0);
  p.resize(p.size() + 8, 0);  // layer name
  le(p, length, 4);
  le(p, loop_start, 4);
  le(p, loop_end, 4);
  le(p, 22050, 2);
  le(p, 8000, 4);     // lowest note
  le(p, 12000000, 4);  // highest note
  le(p, base_note, 4);
  p.resize(p.size() + 2 + 1 + 6 + 6 + 6, 0);
  p.push_back(4);  // looped
  p.resize(p.size() + 2 + 2 + 36, 0);
  p.resize(p.size() + std::min<uint32_t>(length, 64), 0x80);
  return p;
}

// `good` with one more object in front: `properties` then a plain object.
Bytes with_object(const Bytes& good, const Bytes& properties, uint32_t kind, const Bytes& body) {
  Bytes b(good.begin(), good.begin() + 12);
  put32(b, 8, get32(good, 8) + 1);
  b.insert(b.end(), properties.begin(), properties.end());
  append32(b, kind);
  append32(b, static_cast<uint32_t>(body.size()));
  append32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  b.insert(b.end(), good.begin() + 12, good.end());
  return b;
}

}  // namespace

std::vector<DamagedDatafile> make_damaged_patch_sets(const std::string& run_dir) {
  std::ifstream in(run_dir + "/patches.dat", std::ios::binary);
  const Bytes good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (good.size() < 40 || get32(good, 0) != id("slh.") || get32(good, 12) != id("prop")) return {};
  std::vector<DamagedDatafile> out;
  auto add = [&](const char* label, Bytes b) {
    out.push_back({std::string("patches.dat-") + label, "patches.dat", std::move(b)});
  };
  Bytes b = good;
  put32(b, 20, 2048);  // the first object's name property: 4 bytes changed
  add("name-2048", b);
  add("cut-half", Bytes(good.begin(), good.begin() + good.size() / 2));
  b = good;
  put32(b, 8, get32(good, 8) + 1);
  add("count-one-more", b);
  b = good;
  b.resize(b.size() + 7, 0);
  add("bytes-after-end", b);
  add("properties-65", with_object(good, empty_properties(65), id("DATA"), {1}));
  const Bytes named = name_property("extra");
  add("instrument-sample-past-end",
      with_object(good, named, id("PAT "), instrument(100000, 0, 50, 60000)));
  add("instrument-loop-outside",
      with_object(good, named, id("PAT "), instrument(64, 10, 65, 60000)));
  add("instrument-empty-loop", with_object(good, named, id("PAT "), instrument(64, 10, 10, 60000)));
  add("instrument-no-pitch", with_object(good, named, id("PAT "), instrument(64, 0, 64, 0)));
  Bytes bad_id = instrument(64, 0, 64, 60000);
  bad_id[3] = 'X';
  add("instrument-unknown-format", with_object(good, named, id("PAT "), bad_id));
  // A sound instrument of the same kind, which the check must take.
  out.push_back({"patches.dat-instrument-sound", "patches.dat",
                 with_object(good, named, id("PAT "), instrument(64, 0, 64, 60000))});
  return out;
}

std::vector<DamagedDatafile> make_datafile_fuzz_seeds(const std::string& run_dir) {
  std::vector<Bytes> good = read_good(run_dir);
  if (good.size() != 12) return {};
  std::vector<DamagedDatafile> seeds;
  for (int f = 0; f < kDatafileCount; ++f) seeds.push_back({kNames[f], kNames[f], good[f]});
  for (DamagedDatafile& d : make_one_object_datafiles(run_dir))
    seeds.push_back({"one-" + d.label, d.name, std::move(d.bytes)});
  for (DamagedDatafile& d : seeds) {
    auto file = std::find(std::begin(kNames), std::end(kNames), d.name) - std::begin(kNames);
    d.bytes.insert(d.bytes.begin(), static_cast<unsigned char>(file));
  }
  // The instrument set, picked by the byte after the twelve: a small one of
  // an index, a plain instrument and the built set's first, packed, one.
  std::ifstream in(run_dir + "/patches.dat", std::ios::binary);
  const Bytes built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (built.size() > 40 && get32(built, 12) == id("prop")) {
    std::size_t at = 12;
    while (get32(built, at) == id("prop")) at += 12 + get32(built, at + 8);
    const std::size_t end = at + 12 + get32(built, at + 4);
    Bytes small(built.begin(), built.begin() + 12);
    put32(small, 8, 1);
    small.insert(small.end(), built.begin() + 12, built.begin() + end);
    const std::string index = "0 extra\n";
    small = with_object(small, name_property("default_cfg"), id("DATA"),
                        Bytes(index.begin(), index.end()));
    small = with_object(small, name_property("extra"), id("PAT "), instrument(64, 0, 64, 60000));
    small.insert(small.begin(), static_cast<unsigned char>(12));
    seeds.push_back({"patches.dat", "patches.dat", std::move(small)});
  }
  return seeds;
}
