// The datafile layout check: the twelve datafiles the build makes pass it,
// and objects of the wrong kind, too few objects or too small pictures fail
// it with a message naming the file and the object.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "damaged/damaged_datafiles.h"

#include "maze/map_record.h"
#include "resources/datafile_check.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "support/headless.h"
#include "support/scratch.h"

namespace {

// A datafile made in memory: a list of objects closed by DAT_END.
struct FakeDatafile {
  std::vector<DATAFILE> objects;
  // Owns the bitmaps; the entries in objects only point at them. An entry can therefore be
  // overwritten, doubled or popped by a test while each bitmap is still destroyed exactly once.
  std::vector<BITMAP*> bitmaps;
  // Owns the bytes of the data objects. When the outer vector grows, the inner ones are moved and
  // keep their buffers, so pointers already stored in objects stay valid.
  std::vector<std::vector<unsigned char>> blobs;

  // Fakes are handed around by reference, because a copy would destroy the same bitmaps a second
  // time.
  ~FakeDatafile() {
    for (BITMAP* b : bitmaps) destroy_bitmap(b);
  }
  void add(int type, void* dat, long size) { objects.push_back({dat, type, size, nullptr}); }
  void add_bitmap(int w, int h) {
    bitmaps.push_back(create_bitmap(w, h));
    add(DAT_BITMAP, bitmaps.back(), 0);
  }
  void add_data(long size) {
    blobs.emplace_back(static_cast<std::size_t>(size));
    add(DAT_DATA, blobs.back().data(), size);
  }
  // Objects of other kinds only need a pointer that is not null.
  void add_other(int type) { add(type, &objects, 0); }
  // Rebuilds the closed list from objects on every call, so tests may edit objects freely until
  // then and never have to step around the end mark. The pointer holds until the next call or the
  // end of the fake.
  DATAFILE* data() {
    closed = objects;
    closed.push_back({nullptr, DAT_END, 0, nullptr});
    return closed.data();
  }
  std::vector<DATAFILE> closed;
};

// The position in the list is the object number the check goes by, so the order of these calls
// matters. Objects 1 and 16 have exactly the least size accepted: the mismatch cases make them one
// pixel smaller and expect a refusal.
void make_kiv(FakeDatafile& f) {
  const int bitmap_sizes[][2] = {{20, 10}, {190, 15}, {30, 30}, {30, 30}, {64, 64}, {20, 10}};
  for (const auto& s : bitmap_sizes) f.add_bitmap(s[0], s[1]);
  f.add_other(DAT_PALETTE);  // 6
  f.add_other(DAT_FONT);     // 7
  f.add_bitmap(100, 50);     // 8
  f.add_bitmap(160, 140);    // 9
  f.add_data(4);             // 10, any kind
  f.add_other(DAT_FONT);     // 11
  for (int i = 12; i <= 15; ++i) f.add_bitmap(32, 32);
  f.add_bitmap(640, 480);    // 16
  f.add_other(DAT_PALETTE);  // 17
}

void make_tile_set(FakeDatafile& f, int count) {
  for (int i = 0; i < count; ++i) f.add_bitmap(20, 20);
}

// Keeps the real tile sets aside during a test, so that every slot of tile_sets starts as null and
// a test can put fakes there.
class DatafileLayout : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The array is not initialised by its declaration, and the swap below hands its values to
    // tile_sets, so it has to be nulled first.
    for (DATAFILE*& s : saved_sets) s = nullptr;
    for (int s = 0; s < kTileSetCount; ++s) std::swap(saved_sets[s], tile_sets[s]);
  }
  // The fakes of a test body are gone by now. Swapping the saved handles back also takes any
  // pointers to them out of tile_sets.
  void TearDown() override {
    for (int s = 0; s < kTileSetCount; ++s) std::swap(saved_sets[s], tile_sets[s]);
  }
  DATAFILE* saved_sets[kTileSetCount];
};

TEST_F(DatafileLayout, TheBuiltDatafilesPass) {
  int checked = 0;
  for (const char* name : kDatafileNames) {
    std::string path = std::string(RUN_DIR) + "/" + name;
    if (!file_exists(path.c_str(), FA_ALL, nullptr)) {
      // Records the failure and goes on, so one run lists all the missing files.
      ADD_FAILURE() << name << " was not built into " << RUN_DIR;
      continue;
    }
    DATAFILE* data = load_datafile(path.c_str());
    ASSERT_NE(nullptr, data) << name << " does not load";
    const char* fault = check_datafile_layout(name, data);
    // The message is streamed only if the comparison fails, and then fault is not null.
    EXPECT_EQ(nullptr, fault) << fault;
    unload_datafile(data);
    ++checked;
  }
  // Catches a kDatafileNames that has lost or gained a name, which the loop alone would not
  // notice.
  EXPECT_EQ(12, checked);
}

// Stands outside the DatafileLayout fixture, whose TearDown would swap the tile sets loaded here
// for the earlier handles.
TEST(LoadDatafiles, StartUpFillsEveryHandle) {
  start_headless();
  ASSERT_TRUE(load_run_datafiles()) << "the datafiles were not built into " << RUN_DIR;
  EXPECT_NE(nullptr, kiv_data);
  EXPECT_NE(nullptr, kiv2_data);
  EXPECT_NE(nullptr, maps_data);
  EXPECT_NE(nullptr, sounds_data);
  for (int s = 0; s < kTileSetCount; ++s) EXPECT_NE(nullptr, tile_sets[s]) << s;
  EXPECT_EQ(kScreenWidth, kiv_bitmap(kKivTitlePicture)->w);
  EXPECT_NE(nullptr, tile_bitmap(kStartMarker));
}

// Shows that the unchanged fakes are accepted, so a refusal in the mismatch test comes from the
// one thing changed there.
TEST_F(DatafileLayout, CorrectFakesPass) {
  FakeDatafile kiv;
  make_kiv(kiv);
  EXPECT_EQ(nullptr, check_datafile_layout("kiv.dat", kiv.data()));
  FakeDatafile set;
  make_tile_set(set, 17);
  EXPECT_EQ(nullptr, check_datafile_layout("set5.dat", set.data()));
  FakeDatafile maps;
  for (int i = 0; i < 26; ++i) maps.add_data(kMapRecordBytes);
  EXPECT_EQ(nullptr, check_datafile_layout("maps.dat", maps.data()));
}

TEST_F(DatafileLayout, MismatchesAreNamed) {
  struct Case {
    const char* name;
    void (*make)(FakeDatafile&);
    const char* expected;
  };
  // Most cases build a correct file and then spoil one object or the count. The expected text is
  // compared whole, so a change of wording in the check has to be made here too.
  const Case cases[] = {
      {"kiv.dat", [](FakeDatafile& f) { make_kiv(f); f.objects.pop_back(); },
       "kiv.dat holds 17 objects, the game needs 18"},
      {"kiv.dat", [](FakeDatafile& f) { make_kiv(f); f.objects[7].type = DAT_BITMAP; },
       "kiv.dat object 7 is not a font"},
      {"kiv.dat", [](FakeDatafile& f) { make_kiv(f); f.objects[17].type = DAT_DATA; },
       "kiv.dat object 17 is not a palette"},
      {"kiv.dat",
       [](FakeDatafile& f) {
         make_kiv(f);
         f.add_bitmap(189, 15);
         // The narrow bitmap now stands in the list twice, as object 1 and as the extra entry at
         // the end, but bitmaps holds it once.
         f.objects[1] = f.objects.back();
       },
       "kiv.dat object 1 is a bitmap of 189x15, the game needs at least 190x15"},
      {"kiv.dat",
       [](FakeDatafile& f) {
         make_kiv(f);
         f.add_bitmap(640, 479);
         f.objects[16] = f.objects.back();
       },
       "kiv.dat object 16 is a bitmap of 640x479, the game needs at least 640x480"},
      {"kiv2.dat", [](FakeDatafile& f) { for (int i = 0; i < 17; ++i) f.add_bitmap(20, 20); },
       "kiv2.dat holds 17 objects, the game needs 18"},
      {"kiv2.dat",
       [](FakeDatafile& f) {
         for (int i = 0; i < 18; ++i) f.add_bitmap(20, 20);
         f.objects[9].type = DAT_DATA;  // not used: any kind will do
         f.objects[8].type = DAT_DATA;
       },
       "kiv2.dat object 8 is not a bitmap"},
      {"set3.dat",
       [](FakeDatafile& f) {
         make_tile_set(f, 17);
         f.add_bitmap(19, 20);
         f.objects[16] = f.objects.back();
         // Brings the count back to 17; otherwise the file would differ from a good one in its
         // length as well as in object 16. The narrow bitmap lives on in bitmaps.
         f.objects.pop_back();
       },
       "set3.dat object 16 is a bitmap of 19x20, the game needs at least 20x20"},
      {"set7.dat", [](FakeDatafile& f) { make_tile_set(f, 16); },
       "set7.dat holds 16 objects, the game needs 17"},
      {"maps.dat",
       [](FakeDatafile& f) {
         for (int i = 0; i < 25; ++i) f.add_data(kMapRecordBytes);
         // Objects 0 to 24 are whole records and object 25 is one byte short, so the count of 26
         // is right and only the size can be refused.
         f.add_data(kMapRecordBytes - 1);
       },
       "maps.dat object 25 is not a maze record of 996 bytes"},
      {"maps.dat", [](FakeDatafile& f) { for (int i = 0; i < 25; ++i) f.add_data(kMapRecordBytes); },
       "maps.dat holds 25 mazes, the game needs 26"},
      {"sounds.dat",
       [](FakeDatafile& f) {
         // Objects 9 to 16 are the tunes and the rest are samples. This case spoils the first
         // sample after the tunes, the next one the first tune, so both edges of the range are
         // tried.
         for (int i = 0; i < 18; ++i) f.add_other(i >= 9 && i <= 16 ? DAT_MIDI : DAT_SAMPLE);
         f.objects[17].type = DAT_MIDI;
       },
       "sounds.dat object 17 is not a sample"},
      {"sounds.dat",
       [](FakeDatafile& f) {
         for (int i = 0; i < 18; ++i) f.add_other(i >= 9 && i <= 16 ? DAT_MIDI : DAT_SAMPLE);
         f.objects[9].type = DAT_SAMPLE;
       },
       "sounds.dat object 9 is not a MIDI tune"},
  };
  for (const Case& c : cases) {
    FakeDatafile f;
    c.make(f);
    const char* fault = check_datafile_layout(c.name, f.data());
    ASSERT_NE(nullptr, fault) << c.expected;
    EXPECT_STREQ(c.expected, fault);
  }
}

TEST_F(DatafileLayout, ATileSetFileIsNotAGoodKivDat) {
  std::string path = std::string(RUN_DIR) + "/set0.dat";
  DATAFILE* data = load_datafile(path.c_str());
  if (!data) GTEST_SKIP() << "set0.dat not built";
  const char* fault = check_datafile_layout("kiv.dat", data);
  ASSERT_NE(nullptr, fault);
  // The message must begin with the name passed in, kiv.dat, although the objects came from
  // set0.dat.
  EXPECT_EQ(0, std::string(fault).find("kiv.dat "));
  unload_datafile(data);
}

// The hundreds of a code choose the set and the remainder the object, so 716 is object 16 of set
// 7. Division truncates towards zero, which makes -5 set 0 with index -5: testing the set alone
// would let it through. Codes 17 and 720 fall on the end mark of their sets.
TEST_F(DatafileLayout, TileCodesNamingNoObjectGiveNoBitmap) {
  FakeDatafile set0, set7;
  make_tile_set(set0, 17);
  make_tile_set(set7, 20);  // a set may hold more than the editor offers
  // tile_sets now points into the closed list of each fake, so data() must not be called on them
  // again before the lookups are done.
  tile_sets[0] = set0.data();
  tile_sets[7] = set7.data();
  const struct {
    int code;
    BITMAP* expected;
  } cases[] = {
      {0, set0.bitmaps[0]},
      {16, set0.bitmaps[16]},
      {17, nullptr},  // past set 0's last object
      {99, nullptr},
      {-5, nullptr},  // set 0, index -5
      {-105, nullptr},
      {716, set7.bitmaps[16]},
      {719, set7.bitmaps[19]},
      {720, nullptr},
      {800, nullptr},  // no set 8
      {32767, nullptr},
      {-32768, nullptr},
      {100, nullptr},  // set 1 not loaded
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, tile_bitmap(c.code)) << c.code;
}

// The damaged datafiles, made once for the tests that load them.
const std::vector<DamagedDatafile>& damaged_corpus() {
  // Built on the first call and kept for the whole run, so references and iterators into it stay
  // valid. An empty list means the built datafiles were not found, which the callers test for
  // before looping.
  static const std::vector<DamagedDatafile> corpus = make_damaged_datafiles(RUN_DIR);
  return corpus;
}

// Start-up's load of a damaged datafile, written under its own name in `dir`:
// whether it was taken, and the fatal message.
struct LoadResult {
  bool taken;
  std::string message;
};
// The display name is passed apart from the path, so messages carry the bare name and not the
// scratch directory. Damages of the same datafile overwrite each other's file, which is fine as
// each is loaded before the next is written.
LoadResult load_damaged(const ScratchDir& dir, const DamagedDatafile& d) {
  const std::string path = dir.file(d.name);
  write_file(path, std::string(d.bytes.begin(), d.bytes.end()));
  char message[300] = "";
  DATAFILE* data = load_game_datafile(path.c_str(), d.name.c_str(), message, sizeof message);
  if (data) unload_datafile(data);
  return {data != nullptr, message};
}

// The fatal message of a damaged datafile names it in one of the two forms.
bool names_the_file(const std::string& message, const std::string& name) {
  // rfind with position 0 tries only the start of the text, so this is a test for a prefix. The
  // name comes twice in the second form because the fault from the check begins with it too, as in
  // "Wrong contents in file set0.dat: set0.dat object 0 ...".
  return message == "Cannot load file " + name ||
         message.rfind("Wrong contents in file " + name + ": " + name + " ", 0) == 0;
}

TEST(DamagedDatafiles, EachStopsWithTheMessageNamingTheFile) {
  start_headless();
  const std::vector<DamagedDatafile>& corpus = damaged_corpus();
  // Without this an empty list would skip the loop and the test would pass having checked nothing.
  ASSERT_FALSE(corpus.empty()) << "the datafiles were not built into " << RUN_DIR;
  ScratchDir dir;
  for (const DamagedDatafile& d : corpus) {
    const LoadResult load = load_damaged(dir, d);
    EXPECT_FALSE(load.taken) << d.label << " was taken";
    EXPECT_TRUE(names_the_file(load.message, d.name)) << d.label << ": " << load.message;
  }
}

// The counterpart of the test above: the same loader must take the undamaged files, or refusing
// everything would pass.
TEST(DamagedDatafiles, TheBuiltDatafilesLoadThroughTheCheck) {
  start_headless();
  for (const char* name : kDatafileNames) {
    std::string path = std::string(RUN_DIR) + "/" + name;
    char message[300] = "";
    DATAFILE* data = load_game_datafile(path.c_str(), name, message, sizeof message);
    EXPECT_NE(nullptr, data) << message;
    if (data) unload_datafile(data);
  }
}

// What the check says of a few damages, and that a problem beyond the walk
// names the object.
TEST(DamagedDatafiles, MessagesSayWhatIsWrong) {
  start_headless();
  const std::vector<DamagedDatafile>& corpus = damaged_corpus();
  ASSERT_FALSE(corpus.empty());
  // Labels are looked up in the corpus by exact text, so renaming a damage where it is made means
  // renaming it here.
  const struct {
    const char* label;
    const char* message;
  } cases[] = {
      {"kiv.dat-size-2GB", "Cannot load file kiv.dat"},
      {"kiv2.dat-object-11-unpacked-size", "Cannot load file kiv2.dat"},
      {"set0.dat-type-end", "Wrong contents in file set0.dat: set0.dat object 0 is of a kind the game does not use"},
      {"set1.dat-bitmap-65535x65535",
       "Wrong contents in file set1.dat: set1.dat object 0 is a bitmap whose size disagrees with its pixels"},
      {"kiv.dat-palette-colour-64",
       "Wrong contents in file kiv.dat: kiv.dat object 6 is a palette with a colour above 63"},
      {"kiv.dat-font-mixed-ranges",
       "Wrong contents in file kiv.dat: kiv.dat object 0 is a font that is not one-colour"},
      {"sounds.dat-tune-without-end",
       "Wrong contents in file sounds.dat: sounds.dat object 0 is a MIDI tune with a damaged track"},
      {"sounds.dat-tune-no-events",
       "Wrong contents in file sounds.dat: sounds.dat object 0 is a MIDI tune that lasts no time"},
      {"sounds.dat-tune-no-time",
       "Wrong contents in file sounds.dat: sounds.dat object 0 is a MIDI tune that lasts no time"},
      {"set0.dat-properties-65", "Cannot load file set0.dat"},
      {"set0.dat-property-name-600", "Cannot load file set0.dat"},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    auto it = std::find_if(corpus.begin(), corpus.end(),
                           [&](const DamagedDatafile& d) { return d.label == c.label; });
    // Has to stop the test, because the iterator is dereferenced next.
    ASSERT_NE(corpus.end(), it) << c.label;
    const LoadResult load = load_damaged(dir, *it);
    EXPECT_FALSE(load.taken) << c.label;
    EXPECT_STREQ(c.message, load.message.c_str()) << c.label;
  }
}

// Sound objects of every kind the game uses pass the check, so it refuses
// only damage (the files hold no packing, so the check reads past the magic).
TEST(DatafileCheck, TakesASoundObjectOfEachKind) {
  std::vector<DamagedDatafile> files = make_one_object_datafiles(RUN_DIR);
  // A fixed count, so that a kind dropped from the maker fails here instead of going unchecked.
  ASSERT_EQ(6u, files.size()) << "the datafiles were not built into " << RUN_DIR;
  for (const DamagedDatafile& d : files) {
    std::vector<DatafileObject> objects;
    char fault[200] = "";
    // The check is given the bytes behind the four-byte magic, hence the + 4 on the pointer and
    // the - 4 on the size.
    EXPECT_EQ(DatafileVerdict::kGood,
              check_datafile_bytes(d.name.c_str(), d.bytes.data() + 4, d.bytes.size() - 4,
                                   objects, fault, sizeof fault))
        << d.label << ": " << fault;
    EXPECT_EQ(1u, objects.size()) << d.label;
  }
}

// The library's dat tool packs a whole file (-c2) or each object (-c1): the
// first loads as the plain file does; the second the check cannot read into,
// so start-up refuses it by name.
TEST(DatafileCheck, AWholePackedFileLoadsAndObjectsPackedAloneAreRefused) {
  start_headless();
  ScratchDir dir;
  const struct {
    const char* level;
    bool loads;
  } cases[] = {{"-c2", true}, {"-c1", false}};
  for (const auto& c : cases) {
    std::string path = dir.file("set0.dat");
    // The tool changes the file in place, so each level starts from a fresh copy. The && keeps the
    // tool from running on the last round's file if the copy fails, and the quotes keep paths with
    // spaces whole.
    std::string command = std::string("cp '") + RUN_DIR + "/set0.dat' '" + path + "' && '" +
                          DAT_TOOL + "' " + c.level + " '" + path + "' >/dev/null";
    ASSERT_EQ(0, std::system(command.c_str())) << command;
    char message[300] = "";
    DATAFILE* data = load_game_datafile(path.c_str(), "set0.dat", message, sizeof message);
    EXPECT_EQ(c.loads, data != nullptr) << c.level << ": " << message;
    // Branches on what really happened and not on c.loads, so an unexpected result is still
    // unloaded or has its message compared.
    if (data) {
      EXPECT_EQ(nullptr, check_datafile_layout("set0.dat", data));
      unload_datafile(data);
    } else {
      EXPECT_STREQ("Cannot load file set0.dat", message);
    }
  }
}

}  // namespace

// The instrument set: the built one and a sound crafted instrument pass, every
// damaged one is refused with a fault naming the file (the sound set-up then
// leaves the tunes silent and says why).
TEST(PatchSetCheck, DamagedSetsAreRefusedWithTheirFault) {
  // The built set is tried first: if it were refused, refusals of the damaged ones would prove
  // nothing.
  start_headless();
  char fault[200] = "";
  EXPECT_TRUE(check_patch_set_file((std::string(RUN_DIR) + "/patches.dat").c_str(), fault,
                                   sizeof fault))
      << fault;
  const std::vector<DamagedDatafile> sets = make_damaged_patch_sets(RUN_DIR);
  ASSERT_GE(sets.size(), 10u) << "patches.dat was not built into " << RUN_DIR;
  ScratchDir dir;
  for (const DamagedDatafile& d : sets) {
    const std::string path = dir.file("patches.dat");
    write_file(path, std::string(d.bytes.begin(), d.bytes.end()));
    // Cleared each round, so a refusal that writes no fault cannot pass on the text left by the
    // set before.
    fault[0] = '\0';
    // One set in the list is crafted to be correct and is told apart by its label alone. It must
    // pass, which shows that the crafted instruments are refused for their damage and not for
    // being crafted.
    const bool sound = d.label == "patches.dat-instrument-sound";
    EXPECT_EQ(sound, check_patch_set_file(path.c_str(), fault, sizeof fault))
        << d.label << ": " << fault;
    if (!sound) {
      EXPECT_EQ(0u, std::string(fault).rfind("patches.dat ", 0)) << d.label << ": " << fault;
    }
  }
  const struct {
    const char* label;
    const char* fault;
  } cases[] = {
      {"patches.dat-name-2048", "patches.dat object 0 has damaged properties"},
      {"patches.dat-instrument-sample-past-end",
       "patches.dat object 0 is an instrument whose sample runs past its end"},
      {"patches.dat-instrument-loop-outside",
       "patches.dat object 0 is an instrument whose loop lies outside its sample"},
  };
  for (const auto& c : cases) {
    auto it = std::find_if(sets.begin(), sets.end(),
                           [&](const DamagedDatafile& d) { return d.label == c.label; });
    ASSERT_NE(sets.end(), it) << c.label;
    write_file(dir.file("patches.dat"), std::string(it->bytes.begin(), it->bytes.end()));
    // The result is not looked at here, since the loop above has already tested it for every set;
    // only the exact wording is left to compare.
    check_patch_set_file(dir.file("patches.dat").c_str(), fault, sizeof fault);
    EXPECT_STREQ(c.fault, fault) << c.label;
  }
}
