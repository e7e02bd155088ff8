// The one way the game is asked to end from outside: the window's close
// button and the system's termination signals.
#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>

#include "platform/layer.h"
#include "platform/platform.h"

namespace {

std::atomic<bool> quit{false};

// The signals arrive at a thread that waits for nothing else, so the request
// is made in a plain thread and never inside a signal handler.
void wait_for_signals(sigset_t signals) {
  for (;;) {
    int number = 0;
    if (sigwait(&signals, &number) == 0) display_layer::request_quit();
  }
}

}  // namespace

bool quit_requested() { return quit.load(); }

void display_layer::request_quit() {
  if (quit.exchange(true)) return;
  // An ESC in the key buffer ends what waits for a key: a dialog of the
  // library, the quit question, the name entry.
  if (keyboard_driver && _keyboard_installed) {
    _handle_key_press(27, KEY_ESC);
    _handle_key_release(KEY_ESC);
  }
  note_input();
}

void watch_quit_signals() {
  static bool watching = false;
  if (watching) return;
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGHUP);
  // Blocked here, so in every thread started from now on.
  if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) return;
  std::thread(wait_for_signals, signals).detach();
  watching = true;
}
