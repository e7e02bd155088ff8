// Presses a key N times through the X server's test extension and prints the
// moment (CLOCK_REALTIME, ns) each press was flushed to the server, for
// bench/measure_display.sh to set against the game's own record. Timing
// xdotool instead would count its start-up, which on a busy machine is far
// longer than what is measured.
//
//   send_keys KEYSYM COUNT
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

using FakeKey = int (*)(Display*, unsigned, Bool, unsigned long);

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
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  auto fake_key = xtst ? reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent")) : nullptr;
  if (!fake_key) {
    std::fprintf(stderr, "send_keys: no libXtst\n");
    return 1;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "send_keys: no display\n");
    return 1;
  }
  const unsigned code = XKeysymToKeycode(d, XStringToKeysym(argv[1]));
  const int count = std::atoi(argv[2]);
  for (int i = 0; i < count; ++i) {
    fake_key(d, code, True, 0);
    XFlush(d);
    std::printf("%lld\n", now_ns());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    fake_key(d, code, False, 0);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
