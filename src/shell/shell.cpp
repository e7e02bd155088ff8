// The shell's shared records and the small helpers every screen uses.
#include "shell/shell.h"

#include "maze/player_files.h"
#include "shell/game_clock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
  // Dot-files count too: the library calls them hidden.
  return file_exists(name, FA_RDONLY | FA_ARCH | FA_HIDDEN, nullptr) != 0;
}

void copy_text(char* dest, std::size_t size, const char* text) {
  if (size == 0) return;
  std::size_t n = std::strlen(text);
  if (n >= size) n = size - 1;
  std::memcpy(dest, text, n);
  dest[n] = '\0';
}

namespace {

// A screen's pass: the tests' hook, else `wait` for the frame, else (before
// the frame clock runs) a millisecond's sleep.
void pass_waiting_with(void (*wait)()) {
  if (pass_hook) {
    pass_hook();
  } else if (frame_clock_started()) {
    wait();
  } else {
    rest(1);
  }
}

}  // namespace

void yield_pass() { pass_waiting_with(wait_for_frame); }

void waiting_pass() { pass_waiting_with(wait_for_input_frame); }

void yield_tracking_pass() {
  if (pass_hook) {
    pass_hook();
  } else {
    rest(1);
  }
}

void (*sub_screen_hook)(void (*run_screen)()) = nullptr;

void run_sub_screen(void (*run_screen)()) {
  if (sub_screen_hook) {
    sub_screen_hook(run_screen);
  } else {
    run_screen();
  }
}

namespace {

// A write-only packed file that collects its bytes in memory.
int memory_close(void*) { return 0; }
int memory_getc(void*) { return EOF; }
int memory_ungetc(int, void*) { return EOF; }
long memory_read(void*, long, void*) { return 0; }
int memory_putc(int c, void* bytes) {
  static_cast<std::vector<unsigned char>*>(bytes)->push_back(static_cast<unsigned char>(c));
  return c;
}
long memory_write(const void* p, long n, void* bytes) {
  const unsigned char* from = static_cast<const unsigned char*>(p);
  static_cast<std::vector<unsigned char>*>(bytes)->insert(
      static_cast<std::vector<unsigned char>*>(bytes)->end(), from, from + n);
  return n;
}
int memory_seek(void*, int) { return -1; }
int memory_eof(void*) { return 0; }
int memory_error(void*) { return 0; }
const PACKFILE_VTABLE kMemoryFile = {memory_close, memory_getc,  memory_ungetc,
                                     memory_read,  memory_putc,  memory_write,
                                     memory_seek,  memory_eof,   memory_error};

}  // namespace

void save_screenshot(const char* name) {
  PALETTE palette;
  get_pallete(palette);
  BITMAP* shot = create_sub_bitmap(screen, 0, 0, SCREEN_W, SCREEN_H);
  if (!shot) return;
  // The picture is made in memory and then saved as the player's files are:
  // a new file renamed over the old one, so a full disk or a file the player
  // may not write leaves the old one as it was. A failure is ignored.
  std::vector<unsigned char> bytes;
  PACKFILE* f = pack_fopen_vtable(&kMemoryFile, &bytes);
  if (f) {
    const bool made = save_pcx_pf(f, shot, palette) == 0;
    pack_fclose(f);
    if (made) write_file_safely(name, bytes.data(), bytes.size());
  }
  destroy_bitmap(shot);
}
