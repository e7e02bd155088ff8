// The twelve datafiles by name: plain, so the build-time tools and the tests'
// corpus name them the same way the game does.
#pragma once

constexpr int kDatafileCount = 12;
constexpr int kTileSetDatafileCount = 8;  // "set0.dat" to "set7.dat"

// Each datafile's place in kDatafileNames.
enum DatafileSlot {
  kKivDatafile = 0,
  kKiv2Datafile = 1,
  kMapsDatafile = 2,
  kFirstTileSetDatafile = 3,
  kSoundsDatafile = kFirstTileSetDatafile + kTileSetDatafileCount,
};

// The names in the order start-up checks them.
inline constexpr const char* kDatafileNames[kDatafileCount] = {
    "kiv.dat",  "kiv2.dat", "maps.dat", "set0.dat", "set1.dat", "set2.dat",
    "set3.dat", "set4.dat", "set5.dat", "set6.dat", "set7.dat", "sounds.dat",
};
