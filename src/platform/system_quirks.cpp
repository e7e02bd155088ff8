// Two things of the system below the layer: the display connection dying
// under the game, and the sound library's own error lines.
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

#include "platform/layer.h"

namespace display_layer {

namespace {

// The X server ended or the session logged out: nothing can be drawn or read
// any more. One line, and out at once: the saved files are whole on disk
// (every save is careful), and the library's own exit would wait on the dead
// connection for ever.
int display_gone(void* /* the display */) {
  static const char kLine[] = "Error: Lost the connection to the display\n";
  ssize_t written = write(STDOUT_FILENO, kLine, sizeof kLine - 1);
  (void)written;
  _exit(1);
}

// The sound library's error lines on a machine without a sound device: the
// game reports the sound set-up itself.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Xlib is already loaded (SDL and the library both use it); it is looked up
// rather than linked so the game needs nothing more of it.
void watch_display_connection() {
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  auto set_handler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
  if (set_handler) set_handler(display_gone);
}

void quiet_sound_library() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto set_handler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler) set_handler(quiet_alsa);
  dlclose(alsa);
}

}  // namespace display_layer
