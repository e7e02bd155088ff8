// Writes the damaged-datafile corpus for the end-to-end start-up test:
//   make_damaged_datafiles RUN_DIR OUT_DIR
// makes OUT_DIR/LABEL/NAME for each case (LABEL says what was done, NAME is
// the datafile it replaces). With --fuzz-seeds first, it writes the datafile
// fuzz target's seeds instead, as OUT_DIR/LABEL, and with --patch-sets the
// damaged instrument sets, as OUT_DIR/LABEL.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "damaged/damaged_datafiles.h"

int main(int argc, char** argv) {
  const std::string option = argc == 4 ? argv[1] : "";
  const bool patch_sets = option == "--patch-sets";
  const bool seeds = option == "--fuzz-seeds" || patch_sets;  // written flat
  if (argc != 3 && !seeds) {
    std::fprintf(stderr, "usage: %s [--fuzz-seeds | --patch-sets] RUN_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  if (seeds) ++argv;
  std::vector<DamagedDatafile> corpus = patch_sets ? make_damaged_patch_sets(argv[1])
                                        : seeds    ? make_datafile_fuzz_seeds(argv[1])
                                                   : make_damaged_datafiles(argv[1]);
  if (corpus.empty()) {
    std::fprintf(stderr, "cannot read the datafiles in %s\n", argv[1]);
    return 1;
  }
  std::string out = argv[2];
  mkdir(out.c_str(), 0755);
  for (const DamagedDatafile& d : corpus) {
    std::string dir = seeds ? out : out + "/" + d.label;
    mkdir(dir.c_str(), 0755);
    std::ofstream f(dir + "/" + (seeds ? d.label : d.name), std::ios::binary);
    f.write(reinterpret_cast<const char*>(d.bytes.data()), static_cast<std::streamsize>(d.bytes.size()));
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
