// Presses a key N times through the X server's test extension and prints the
// moment (CLOCK_REALTIME, ns) each press was flushed to the server, for
// bench/measure_display.sh to set against the game's own record. Timing
// xdotool instead would count its start-up, which on a busy machine is far
// longer than what is measured.
//
//   send_keys KEYSYM COUNT
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

using Display = void;
using OpenDisplay = Display* (*)(const char*);
using StringToKeysym = unsigned long (*)(const char*);
using KeysymToKeycode = unsigned char (*)(Display*, unsigned long);
using Flush = int (*)(Display*);
using FakeKey = int (*)(Display*, unsigned, int, unsigned long);

long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: send_keys KEYSYM COUNT\n");
    return 2;
  }
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  if (!x11 || !xtst) {
    std::fprintf(stderr, "send_keys: no libX11 or libXtst\n");
    return 1;
  }
  auto open_display = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
  auto to_keysym = reinterpret_cast<StringToKeysym>(dlsym(x11, "XStringToKeysym"));
  auto to_keycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
  auto flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
  auto fake_key = reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent"));
  Display* d = open_display ? open_display(nullptr) : nullptr;
  if (!d || !to_keysym || !to_keycode || !flush || !fake_key) {
    std::fprintf(stderr, "send_keys: no display\n");
    return 1;
  }
  const unsigned code = to_keycode(d, to_keysym(argv[1]));
  const int count = std::atoi(argv[2]);
  for (int i = 0; i < count; ++i) {
    fake_key(d, code, 1, 0);
    flush(d);
    std::printf("%lld\n", now_ns());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fake_key(d, code, 0, 0);
    flush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
