// Key press to photon in play: an arrow key pressed through the X server's
// test extension, then a small rectangle of the screen read back until its
// pixels change. On Xvfb the server's framebuffer is what a player would see,
// so the time from the flushed press to the first changed read covers the
// whole way: the key reaching the game, the wait for Kiv's next step, the
// frame drawn and the present.
//
//   key_to_photon X Y W H PRESSES [STEP_MS [WINDOW]]
//
// X Y W H is the rectangle (in WINDOW, the root window by default) around
// Kiv at rest. Presses alternate RIGHT and LEFT, so Kiv goes one tile over
// and back. Each press waits a random 0-120 ms first, so that it falls at
// any point of the step's period; given Kiv's step length, the wait spans a
// whole number of steps instead (at least 120 ms), so that no point of the
// period is favoured. The key is released at the first change
// (Kiv finishes the tile on his own) and the next press waits until the
// picture has been still for a while. Prints one latency a line, in ms, and
// on the error stream the mean time between the first and last change of a
// move over its later steps: Kiv's step length as seen on the screen (a mean,
// as each move's figure comes in whole frames).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

using FakeKey = int (*)(Display*, unsigned, Bool, unsigned long);

constexpr double kMaxDelayMs = 120;     // the random wait before a press, at least
constexpr double kGiveUpMs = 2000;      // no change by then: the press was lost
constexpr double kStillMs = 250;        // longer than a step and a frame on any difficulty
constexpr int kStepsAfterFirst = 3;     // a tile is four steps: the first and three more

double now_ms() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void sleep_ms(double ms) {
  timespec t;
  t.tv_sec = static_cast<time_t>(ms / 1000);
  t.tv_nsec = static_cast<long>((ms - t.tv_sec * 1000.0) * 1e6);
  nanosleep(&t, nullptr);
}

// The rectangle's pixels, row after row without the padding.
struct Grab {
  Display* display;
  Window window;
  int x, y, w, h;

  bool read(std::vector<char>& out) const {
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return false;
    const size_t row = static_cast<size_t>(w) * static_cast<size_t>(image->bits_per_pixel) / 8;
    out.resize(row * static_cast<size_t>(h));
    for (int r = 0; r < h; ++r) {
      std::memcpy(out.data() + row * static_cast<size_t>(r),
                  image->data + static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(r),
                  row);
    }
    XDestroyImage(image);
    return true;
  }
};

// Reads the rectangle until it has not changed for kStillMs; `picture` holds
// the last read on entry. Returns the moment of the last change (`since` if
// there was none), or -1 when the screen cannot be read.
double wait_still(const Grab& grab, std::vector<char>& picture, double since) {
  std::vector<char> now;
  double last_change = since;
  while (now_ms() - last_change < kStillMs) {
    sleep_ms(1);  // the end of a move needs no fine timing
    if (!grab.read(now)) return -1;
    if (now != picture) {
      last_change = now_ms();
      picture.swap(now);
    }
  }
  return last_change;
}

int cannot_read() {
  std::fprintf(stderr, "key_to_photon: cannot read the screen\n");
  return 1;
}

double mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || argc > 8) {
    std::fprintf(stderr, "usage: key_to_photon X Y W H PRESSES [STEP_MS [WINDOW]]\n");
    return 2;
  }
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  auto fake_key = xtst ? reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent")) : nullptr;
  if (!fake_key) {
    std::fprintf(stderr, "key_to_photon: no libXtst\n");
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "key_to_photon: no display\n");
    return 1;
  }
  Grab grab{display, DefaultRootWindow(display), std::atoi(argv[1]), std::atoi(argv[2]),
            std::atoi(argv[3]), std::atoi(argv[4])};
  const int presses = std::atoi(argv[5]);
  const double step_ms = argc > 6 ? std::atof(argv[6]) : 0;
  if (argc > 7) grab.window = static_cast<Window>(std::strtoul(argv[7], nullptr, 0));
  if (grab.w <= 0 || grab.h <= 0 || presses <= 0 || step_ms < 0) {
    std::fprintf(stderr, "key_to_photon: an empty rectangle, no presses or a negative step\n");
    return 2;
  }
  const double max_delay = step_ms > 0 ? std::ceil(kMaxDelayMs / step_ms) * step_ms : kMaxDelayMs;
  const unsigned keys[2] = {XKeysymToKeycode(display, XK_Right), XKeysymToKeycode(display, XK_Left)};

  std::mt19937 random{std::random_device{}()};
  std::uniform_real_distribution<double> delay(0, max_delay);
  std::vector<char> before, now;
  std::vector<double> step_lengths;
  // Whatever the screen was still doing before the first press.
  if (!grab.read(now) || wait_still(grab, now, now_ms()) < 0) {
    return cannot_read();
  }
  for (int i = 0; i < presses; ++i) {
    const unsigned key = keys[i % 2];
    sleep_ms(delay(random));
    if (!grab.read(before)) {
      return cannot_read();
    }
    fake_key(display, key, True, 0);
    XFlush(display);
    const double pressed = now_ms();
    double changed = 0;
    bool read = true;
    while (changed == 0 && read && now_ms() - pressed <= kGiveUpMs) {
      read = grab.read(now);
      if (read && now != before) changed = now_ms();
    }
    fake_key(display, key, False, 0);
    XFlush(display);
    if (!read) {
      return cannot_read();
    }
    if (changed == 0) {
      std::fprintf(stderr, "key_to_photon: press %d changed nothing in %.0f ms\n", i + 1,
                   kGiveUpMs);
      return 1;
    }
    std::printf("%.3f\n", changed - pressed);
    std::fflush(stdout);

    // Kiv finishes the tile with the key up; the last change ends his move.
    const double last_change = wait_still(grab, now, changed);
    if (last_change < 0) {
      return cannot_read();
    }
    step_lengths.push_back((last_change - changed) / kStepsAfterFirst);
  }
  std::fprintf(stderr, "step seen on the screen: %.1f ms (mean)\n", mean(step_lengths));
  XCloseDisplay(display);
  return 0;
}
