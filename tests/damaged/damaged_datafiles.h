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
