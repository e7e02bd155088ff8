// Gloomhaunt: start up, run the title screen until the player leaves, shut down.
// With --replay FILE, start up, watch the recorded game, shut down.
#include <allegro.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/shutdown.h"
#include "app/startup.h"
#include "app/title_screen.h"
#include "frontend/high_score_screen.h"
#include "play/replay_watch.h"

namespace {

int watch_replay(const char* path) {
  start_up();
  const std::string why = check_replay_file(path);
  if (!why.empty()) {
    shut_down();
    std::fprintf(stderr, "gloomhaunt: %s: %s\n", path, why.c_str());
    return 1;
  }
  watch_checked_replay();
  shut_down();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) return watch_replay(argv[2]);
  watch_kept_game = watch_replay_file;
  start_up();
  run_title_screen();
  shut_down();
  return 0;
}
END_OF_MAIN()
