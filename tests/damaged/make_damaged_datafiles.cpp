// Writes the damaged-datafile corpus for the end-to-end start-up test:
//   make_damaged_datafiles RUN_DIR OUT_DIR
// makes OUT_DIR/LABEL/NAME for each case (LABEL says what was done, NAME is
// the datafile it replaces). With --objects first, it writes the small sound
// one-object datafiles instead (seeds for fuzzing).
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "damaged/damaged_datafiles.h"

int main(int argc, char** argv) {
  bool objects = argc == 4 && std::string(argv[1]) == "--objects";
  if (argc != 3 && !objects) {
    std::fprintf(stderr, "usage: %s [--objects] RUN_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  if (objects) ++argv;
  std::vector<DamagedDatafile> corpus =
      objects ? make_one_object_datafiles(argv[1]) : make_damaged_datafiles(argv[1]);
  if (corpus.empty()) {
    std::fprintf(stderr, "cannot read the datafiles in %s\n", argv[1]);
    return 1;
  }
  std::string out = argv[2];
  mkdir(out.c_str(), 0755);
  for (const DamagedDatafile& d : corpus) {
    std::string dir = out + "/" + d.label;
    mkdir(dir.c_str(), 0755);
    std::ofstream f(dir + "/" + d.name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(d.bytes.data()), static_cast<std::streamsize>(d.bytes.size()));
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
