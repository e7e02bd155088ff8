// The frame and tick timers, the sleep that waits for them, and the fades they pace.
#include "shell/game_clock.h"

#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>

#include "platform/platform.h"

namespace {

constexpr int kFadeSteps = 64;  // palette components run 0 to 63

std::atomic<int> ticks{0};
std::atomic<int> frames{0};
// The tick and frame a sleeper waits for; the handlers wake it only then, so
// a maze in play (whose frames come on ticks) wakes the loop for its steps and
// frames, not for every tick nor for the frame clock as well.
std::atomic<int> wake_at_tick{INT_MAX};
std::atomic<int> wake_at_frame{INT_MAX};
std::mutex wake_mutex;
std::condition_variable wake_up;
bool frame_clock_running = false;
bool tick_clock_running = false;
// While the tick timer runs, the frames are counted from its ticks (a frame
// every 3 1/3 ticks) instead of by a timer of their own: one timer thread wake
// a tick instead of a tick's and a frame's. These say where that count began.
std::atomic<int> frames_at_tick_start{0};
std::atomic<int> tick_clock_start{0};

void wake_sleepers() {
  // The sleeper checks the counts under the mutex; taking it once orders this
  // wake after its check, and notifying after letting go saves it waking only
  // to wait for the mutex.
  { std::lock_guard<std::mutex> lock(wake_mutex); }
  wake_up.notify_all();
}

void frame_tick() {
  if (++frames >= wake_at_frame.load()) wake_sleepers();
}
END_OF_FUNCTION(frame_tick)

// Counts one 5 ms tick, and the frames that have come with it.
void timer_tick() {
  const int tick = ++ticks;
  const long long since = tick - tick_clock_start.load();
  const int frame = frames_at_tick_start.load() + static_cast<int>(since * kFramesPerSecond / kTicksPerSecond);
  if (frame != frames.load()) frames = frame;
  if (tick >= wake_at_tick.load() || frame >= wake_at_frame.load()) wake_sleepers();
}
END_OF_FUNCTION(timer_tick)

void install_frame_timer() {
  frame_clock_running = install_int_ex(frame_tick, BPS_TO_TIMER(kFramesPerSecond)) == 0;
}

}  // namespace

void start_frame_clock() {
  if (frame_clock_running) return;
  LOCK_FUNCTION(frame_tick);
  install_frame_timer();
}

bool frame_clock_started() { return frame_clock_running; }

void start_tick_clock() {
  LOCK_FUNCTION(timer_tick);
  if (tick_clock_running) return;
  tick_clock_start = ticks.load();
  frames_at_tick_start = frames.load();
  tick_clock_running = install_int(timer_tick, kTickMilliseconds) == 0;
  if (tick_clock_running && frame_clock_running) remove_int(frame_tick);
}

void stop_tick_clock() {
  if (!tick_clock_running) return;
  remove_int(timer_tick);
  tick_clock_running = false;
  if (frame_clock_running) install_frame_timer();
}

int clock_ticks() { return ticks.load(); }
int clock_frames() { return frames.load(); }

void sleep_until(int tick, int frame) {
  if (!frame_clock_running) return;
  // Whatever was drawn before a sleep is a finished frame.
  present_frame();
  std::unique_lock<std::mutex> lock(wake_mutex);
  wake_at_tick = tick;
  wake_at_frame = frame;
  wake_up.wait(lock, [&] { return ticks.load() >= tick || frames.load() >= frame; });
  wake_at_tick = INT_MAX;
  wake_at_frame = INT_MAX;
}

void wait_for_frame() { sleep_until(INT_MAX, clock_frames() + 1); }

void wait_for_input_frame() {
  if (!frame_clock_running) return;
  if (!display_layer_active()) {
    wait_for_frame();
    return;
  }
  // Frames in which nothing reached the library would show the same picture.
  static unsigned inputs_seen = input_count();
  present_frame();
  wait_for_input(inputs_seen, kIdleCheckMilliseconds);
  wait_for_frame();
  inputs_seen = input_count();
}

namespace {

// From the current palette to `target`, one step of `speed` per frame.
void fade_to(const RGB* target, int speed) {
  PALETTE from;
  PALETTE between;
  get_palette(from);
  if (speed > 0 && speed < kFadeSteps) {
    for (int step = speed; step < kFadeSteps; step += speed) {
      wait_for_frame();
      fade_interpolate(from, target, between, step, 0, PAL_SIZE - 1);
      set_palette_range(between, 0, PAL_SIZE - 1, FALSE);
    }
  }
  wait_for_frame();
  set_palette_range(target, 0, PAL_SIZE - 1, FALSE);
}

}  // namespace

void paced_fade_in(const RGB* palette, int speed) { fade_to(palette, speed); }

void paced_fade_out(int speed) { fade_to(black_palette, speed); }
