// A datafile from any bytes, standing for the one of the twelve that its
// first byte picks: the start-up check, the library's load and the layout
// check, as start-up runs them; what loads is drawn and unloaded again. A
// first byte past the twelve picks the instrument set: its check, then the
// library's lookup of its index by name, which walks the whole file.
#include <allegro.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "resources/datafile_check.h"
#include "resources/resources.h"
#include "shell/shell.h"

namespace {

void draw_objects(DATAFILE* data) {
  for (int i = 0; data[i].type != DAT_END; ++i) {
    if (data[i].type == DAT_BITMAP) {
      draw_sprite(screen, static_cast<BITMAP*>(data[i].dat), 10, 10);
    } else if (data[i].type == DAT_FONT) {
      FONT* f = static_cast<FONT*>(data[i].dat);
      textout_ex(screen, f, "Kiv 0123 ~!", 10, 10, kTextColor, -1);
      text_length(f, "Kiv");
      text_height(f);
    }
  }
}

constexpr int kPickPatchSet = kDatafileCount;
constexpr int kPicks = kDatafileCount + 1;

void fuzz_patch_set(const std::string& path) {
  char fault[200];
  if (!check_patch_set_file(path.c_str(), fault, sizeof fault)) return;
  PACKFILE* index = pack_fopen((path + "#default_cfg").c_str(), F_READ);
  if (!index) return;
  char line[256];
  while (pack_fgets(line, sizeof line, index)) {
  }
  pack_fclose(index);
}

}  // namespace

int fuzz_datafile(const uint8_t* data, std::size_t size) {
  start_fuzz_headless();
  if (size < 1) return 0;
  const std::string path = fuzz_scratch_dir() + "/input.dat";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);
  const int pick = data[0] % kPicks;
  if (pick == kPickPatchSet) {
    fuzz_patch_set(path);
    return 0;
  }
  const char* name = kDatafileNames[pick];
  // Whatever the check passes, whether or not it is laid out as the file it
  // stands for, the library must load as the check read it.
  std::vector<DatafileObject> objects;
  char fault[200];
  if (check_datafile_file(path.c_str(), name, objects, fault, sizeof fault) ==
      DatafileVerdict::kGood) {
    DATAFILE* loaded = load_datafile(path.c_str());
    if (!loaded) std::abort();
    const std::vector<DatafileObject> got = loaded_objects(loaded);
    if (got.size() != objects.size()) std::abort();
    for (std::size_t n = 0; n < got.size(); ++n) {
      const DatafileObject& o = objects[n];
      // An object that did not load reads as of no kind, as does a loaded
      // object whose type word is 0; either way the kinds must agree.
      bool same = got[n].type == o.type;
      if (same && o.type == DAT_BITMAP) same = got[n].w == o.w && got[n].h == o.h;
      if (!same) std::abort();
    }
    draw_objects(loaded);
    unload_datafile(loaded);
  }
  // And as start-up runs it: checked, loaded and checked against the catalogue.
  char message[300];
  DATAFILE* loaded = load_game_datafile(path.c_str(), name, message, sizeof message);
  if (loaded) unload_datafile(loaded);
  return 0;
}
