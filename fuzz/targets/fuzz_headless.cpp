// What the fuzz targets share: the set-up (the library without devices and the
// game's datafiles, as the headless unit tests have them), a scratch directory
// and the maze text round trip.
#include <allegro.h>
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "fuzz_targets.h"
#include "maze/maze_text.h"
#include "resources/resources.h"
#include "shell/shell.h"

void start_fuzz_headless() {
  static bool started = false;
  if (started) return;
  started = true;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
  set_color_depth(8);
  screen = create_bitmap(kScreenWidth, kScreenHeight);
  create_shared_bitmaps();
  clear_bitmap(screen);
  char here[4096];
  if (!getcwd(here, sizeof here) || chdir(RUN_DIR) != 0) {
    std::fprintf(stderr, "fuzz: no run directory %s\n", RUN_DIR);
    std::abort();
  }
  load_datafiles();
  if (chdir(here) != 0) std::abort();
  settings.sound_on = 0;
  settings.music_on = 0;
}

namespace {

std::string scratch;

void remove_scratch() {
  if (DIR* d = opendir(scratch.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] != '.') unlink((scratch + "/" + e->d_name).c_str());
    }
    closedir(d);
  }
  rmdir(scratch.c_str());
}

}  // namespace

const std::string& fuzz_scratch_dir() {
  if (scratch.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/gh-fuzz.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) std::abort();
    scratch = name.data();
    std::atexit(remove_scratch);
  }
  return scratch;
}

void check_text_round_trip(const MapRecord& map) {
  MazeSource back;
  std::vector<TextError> errors;
  if (!parse_maze_text(format_maze_text(map), back, errors)) std::abort();
  unsigned char before[kMapRecordBytes], after[kMapRecordBytes];
  encode_map_record(map, before);
  encode_map_record(back.map, after);
  if (std::memcmp(before, after, kMapRecordBytes) != 0) std::abort();
}
