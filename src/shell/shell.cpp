// The shell's shared records and the small helpers every screen uses.
#include "shell/shell.h"

#include "platform/platform.h"
#include "shell/game_clock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

BITMAP* maze_buffer = nullptr;
BITMAP* screen_backup = nullptr;
char path_buffer[kPathBufferSize];
void (*pass_hook)() = nullptr;

void fatal_error(const char* message) {
  allegro_exit();
  std::printf("Error: %s\n", message);
  std::fflush(stdout);
  std::exit(1);
}

bool file_present(const char* name) {
  return file_exists(name, FA_RDONLY | FA_ARCH, nullptr) != 0;
}

void copy_text(char* dest, std::size_t size, const char* text) {
  if (size == 0) return;
  std::size_t n = std::strlen(text);
  if (n >= size) n = size - 1;
  std::memcpy(dest, text, n);
  dest[n] = '\0';
}

void yield_pass() {
  if (pass_hook) {
    pass_hook();
  } else if (frame_clock_started()) {
    wait_for_frame();
  } else {
    rest(1);
  }
}

void yield_tracking_pass() {
  if (pass_hook) {
    pass_hook();
  } else {
    rest(1);
  }
}

bool escape_pressed(bool& seen_up) {
  // Closing the window or a termination signal leaves every screen in turn.
  if (quit_requested()) return true;
  if (!key[KEY_ESC]) {
    seen_up = true;
    return false;
  }
  if (!seen_up) return false;
  while (key[KEY_ESC]) yield_pass();
  return true;
}

void save_screenshot(const char* name) {
  PALETTE palette;
  get_pallete(palette);
  BITMAP* shot = create_sub_bitmap(screen, 0, 0, SCREEN_W, SCREEN_H);
  if (!shot) return;
  // A failed screenshot is otherwise ignored, but not left behind cut short
  // (a full disk leaves an empty file).
  if (save_pcx(name, shot, palette) != 0) std::remove(name);
  destroy_bitmap(shot);
}
