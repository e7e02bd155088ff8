// The library's timers on a thread of the layer's own. The library's Unix
// thread wakes at least every 27 ms even with no timer installed, and at a
// relative time after each wake; this one sleeps until the next timer is due
// on the steady clock, and for as long as no timer is installed.
#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>
#include <pthread.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/layer.h"

namespace display_layer {

namespace {

using Clock = std::chrono::steady_clock;

TIMER_DRIVER timer_layer;

std::mutex timer_mutex;
std::condition_variable timer_changed;
std::thread timer_thread;
bool timer_stop = false;
bool timers_added = false;  // a timer was installed: the next due time may be sooner

std::chrono::nanoseconds timer_units_to_ns(long long units) {
  return std::chrono::nanoseconds(units * 1000000000LL / TIMERS_PER_SECOND);
}

bool any_timer() {
  for (int i = 0; i < MAX_TIMERS; ++i) {
    const TIMER_QUEUE& t = _timer_queue[i];
    if ((t.proc || t.param_proc) && t.speed > 0) return true;
  }
  return false;
}

void timer_loop() {
  // Signals go to the thread that waits for them (quit_request.cpp).
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  const auto woken = [] { return timer_stop || timers_added; };
  std::unique_lock<std::mutex> lock(timer_mutex);
  Clock::time_point last = Clock::now();
  long delay = 0;
  while (!timer_stop) {
    if (!any_timer()) {
      timer_changed.wait(lock, woken);
      timers_added = false;
      // The time without timers is nobody's: the new timer counts from now.
      last = Clock::now();
      continue;
    }
    if (delay > 0) timer_changed.wait_until(lock, last + timer_units_to_ns(delay), woken);
    timers_added = false;
    if (timer_stop) break;
    const long long elapsed = (Clock::now() - last) * TIMERS_PER_SECOND / std::chrono::seconds(1);
    last += timer_units_to_ns(elapsed);  // the part of a unit left carries over
    lock.unlock();
    delay = _handle_timer_tick(static_cast<int>(elapsed < INT_MAX ? elapsed : INT_MAX));
    lock.lock();
  }
}

void note_timer_added() {
  {
    std::lock_guard<std::mutex> lock(timer_mutex);
    timers_added = true;
  }
  timer_changed.notify_all();
}

int timer_init() {
  timer_stop = false;
  timers_added = false;
  timer_thread = std::thread(timer_loop);
  return 0;
}

void timer_exit() {
  {
    std::lock_guard<std::mutex> lock(timer_mutex);
    timer_stop = true;
  }
  timer_changed.notify_all();
  if (timer_thread.joinable()) timer_thread.join();
}

// The library's show_mouse installs a 10 ms timer that redraws a drawn
// pointer or moves a hardware one. Ours is drawn by the display thread where
// the layer last put it, so that timer would wake the process 100 times a
// second for nothing; it is left out. Any other timer goes to the library's
// queue as before (the hook is set aside while the library's own code runs),
// and the thread is told it may be due sooner.
void (*pointer_timer)() = nullptr;

int timer_install_int(void (*proc)(), long speed) {
  const bool expected = pointer_timer_expected.exchange(false);
  if (expected && speed == MSEC_TO_TIMER(10) && (!pointer_timer || proc == pointer_timer)) {
    pointer_timer = proc;
    return 0;
  }
  timer_layer.install_int = nullptr;
  const int result = install_int_ex(proc, speed);
  timer_layer.install_int = timer_install_int;
  note_timer_added();
  return result;
}

int timer_install_param_int(void (*proc)(void*), void* param, long speed) {
  timer_layer.install_param_int = nullptr;
  const int result = install_param_int_ex(proc, param, speed);
  timer_layer.install_param_int = timer_install_param_int;
  note_timer_added();
  return result;
}

}  // namespace

_DRIVER_INFO timer_driver_list[] = {
    {TIMERDRV_UNIX_PTHREADS, &timer_layer, TRUE},
    {0, nullptr, 0},
};

void set_up_timer_driver() {
  // The library's Unix driver for its names and its rest; the thread is ours.
  timer_layer = timerdrv_unix_pthreads;
  timer_layer.init = timer_init;
  timer_layer.exit = timer_exit;
  timer_layer.install_int = timer_install_int;
  timer_layer.install_param_int = timer_install_param_int;
}

}  // namespace display_layer
