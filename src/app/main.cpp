// Gloomhaunt: start up, run the title screen until the player leaves, shut down.
#include <allegro.h>

#include "app/shutdown.h"
#include "app/startup.h"
#include "app/title_screen.h"

int main() {
  start_up();
  run_title_screen();
  shut_down();
  return 0;
}
END_OF_MAIN()
