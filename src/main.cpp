// Gloomhaunt: start up, run the title screen until the player leaves, shut down.
#include <allegro.h>

#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/title_screen.h"

int main() {
  start_up();
  run_title_screen();
  shut_down();
  return 0;
}
END_OF_MAIN()
