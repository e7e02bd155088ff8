// Loads a freshly packed "sounds.dat" the way the game does and checks that
// every object sits at its index with the right kind: samples 0 to 8 and 17,
// tunes 9 to 16. Run by the build; a wrong file never reaches the game.
#include <allegro.h>

#include <cerrno>
#include <cstdio>

namespace {
constexpr int kObjectCount = 18;
constexpr int kFirstTune = 9;
constexpr int kLastTune = 16;

bool is_tune(int index) { return index >= kFirstTune && index <= kLastTune; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check_sounds sounds.dat\n");
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "check_sounds: cannot start the library\n");
    return 1;
  }
  DATAFILE* data = load_datafile(argv[1]);
  if (!data) {
    std::fprintf(stderr, "check_sounds: cannot load %s\n", argv[1]);
    return 1;
  }
  int count = 0;
  while (data[count].type != DAT_END) ++count;
  if (count != kObjectCount) {
    std::fprintf(stderr, "check_sounds: %s holds %d objects, not %d\n", argv[1], count, kObjectCount);
    return 1;
  }
  for (int i = 0; i < kObjectCount; ++i) {
    int wanted = is_tune(i) ? DAT_MIDI : DAT_SAMPLE;
    if (data[i].type != wanted || !data[i].dat) {
      std::fprintf(stderr, "check_sounds: object %d of %s is not a %s\n", i, argv[1],
                   is_tune(i) ? "MIDI tune" : "sample");
      return 1;
    }
    if (!is_tune(i)) {
      const SAMPLE* sample = static_cast<const SAMPLE*>(data[i].dat);
      if (sample->len == 0 || sample->freq <= 0) {
        std::fprintf(stderr, "check_sounds: sample %d of %s is empty\n", i, argv[1]);
        return 1;
      }
    }
  }
  unload_datafile(data);
  return 0;
}
