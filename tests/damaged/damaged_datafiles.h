// A corpus of damaged and crafted datafiles, made from the twelve good ones:
// each must stop start-up with the message naming the file, never crash it.
#pragma once

#include <string>
#include <vector>

struct DamagedDatafile {
  std::string label;  // what was done, unique: "kiv.dat-cut-half"
  std::string name;   // the datafile it stands in for: "kiv.dat"
  std::vector<unsigned char> bytes;
};

// Reads the twelve datafiles from `run_dir`; an empty list when one is missing.
std::vector<DamagedDatafile> make_damaged_datafiles(const std::string& run_dir);

// Damaged and crafted instrument sets "patches.dat", made from the built one
// (whose objects are packed one by one, so the damage lands in the walk and
// in crafted plain instruments put in front). All but the one labelled
// "patches.dat-instrument-sound" are damaged. Empty when it is missing.
std::vector<DamagedDatafile> make_damaged_patch_sets(const std::string& run_dir);

// Small sound datafiles of one object each, taken from the good ones: a
// bitmap, a palette, a font, a sample, a tune and a maze record (seeds for
// fuzzing the check and the library's loaders). Labelled by kind.
std::vector<DamagedDatafile> make_one_object_datafiles(const std::string& run_dir);

// The datafile fuzz target's seeds: the twelve good datafiles (labelled by
// name) and the one-object ones (labelled "one-KIND"), each after the byte
// that picks the datafile it stands for, its place in the order start-up
// checks them; the instrument set "patches.dat" after byte 12.
std::vector<DamagedDatafile> make_datafile_fuzz_seeds(const std::string& run_dir);
