// The frame clock, the tick timer, the sleep that waits for them, and the fades they pace.
#include "shell/game_clock.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>

#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFadeSteps = 64;  // palette components run 0 to 63

std::atomic<int> ticks{0};
// The tick a sleeper waits for; the handler wakes it only then, so a maze in
// play wakes the loop for its steps and frames, not for every tick.
std::atomic<int> wake_at_tick{INT_MAX};
std::mutex wake_mutex;
std::condition_variable wake_up;
bool tick_clock_running = false;

// The frames are read off the steady clock, not counted by a timer: a screen
// that sleeps until the player does something costs no wake-ups 60 times a
// second, and a sleep until a frame ends at that frame's time.
bool frame_clock_running = false;
Clock::time_point frame_clock_start;

Clock::time_point time_of_frame(int frame) {
  return frame_clock_start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<long long, std::ratio<1, kFramesPerSecond>>(frame));
}

void wake_sleepers() {
  // The sleeper checks the count under the mutex; taking it once orders this
  // wake after its check, and notifying after letting go saves it waking only
  // to wait for the mutex.
  { std::lock_guard<std::mutex> lock(wake_mutex); }
  wake_up.notify_all();
}

// Counts one 5 ms tick.
void timer_tick() {
  if (++ticks >= wake_at_tick.load()) wake_sleepers();
}
END_OF_FUNCTION(timer_tick)

}  // namespace

void start_frame_clock() {
  if (frame_clock_running) return;
  frame_clock_start = Clock::now();
  frame_clock_running = true;
}

bool frame_clock_started() { return frame_clock_running; }

void start_tick_clock() {
  LOCK_FUNCTION(timer_tick);
  tick_clock_running = install_int(timer_tick, kTickMilliseconds) == 0;
}

void stop_tick_clock() {
  if (tick_clock_running) remove_int(timer_tick);
  tick_clock_running = false;
}

int clock_ticks() { return ticks.load(); }

int clock_frames() {
  if (!frame_clock_running) return 0;
  const auto since = Clock::now() - frame_clock_start;
  return static_cast<int>(since * kFramesPerSecond / std::chrono::seconds(1));
}

void sleep_until(int tick, int frame) {
  if (!frame_clock_running) return;
  // Whatever was drawn before a sleep is a finished frame.
  present_frame();
  std::unique_lock<std::mutex> lock(wake_mutex);
  wake_at_tick = tick;
  const auto tick_came = [&] { return ticks.load() >= tick; };
  if (frame == INT_MAX) {
    wake_up.wait(lock, tick_came);
  } else {
    wake_up.wait_until(lock, time_of_frame(frame), tick_came);
  }
  wake_at_tick = INT_MAX;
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
