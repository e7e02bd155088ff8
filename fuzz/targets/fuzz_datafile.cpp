// A datafile from any bytes, standing for the one of the twelve that its
// first byte picks: the start-up check, the library's load and the layout
// check, as start-up runs them; what loads is drawn and unloaded again.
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

const std::string& scratch_file() {
  static std::string path;
  if (path.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gh-fuzz-dat.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) std::abort();
    path = std::string(name.data()) + "/input.dat";
  }
  return path;
}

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

}  // namespace

int fuzz_datafile(const uint8_t* data, std::size_t size) {
  start_fuzz_headless();
  if (size < 1) return 0;
  const char* name = kDatafileNames[data[0] % 12];
  const std::string& path = scratch_file();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);
  char message[300];
  DATAFILE* loaded = load_game_datafile(path.c_str(), name, message, sizeof message);
  if (loaded) {
    draw_objects(loaded);
    unload_datafile(loaded);
    return 0;
  }
  // Refused: then the check before loading must have refused it too, not the
  // library's loader or the layout check of what it loaded.
  std::vector<DatafileObject> objects;
  char fault[200];
  if (check_datafile_file(path.c_str(), name, objects, fault, sizeof fault) ==
          DatafileVerdict::kGood &&
      !check_catalogue(name, objects)) {
    std::fprintf(stderr, "checked, yet refused: %s\n", message);
    std::abort();
  }
  return 0;
}
