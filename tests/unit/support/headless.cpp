// Headless Allegro and the scripted input of the unit tests (see headless.h).
#include "support/headless.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "resources/resources.h"
#include "shell/shell.h"

namespace {

constexpr int kIdlePassLimit = 100000;

std::vector<InputStep> script;
std::size_t next_step = 0;
int passes = 0;
int idle_passes = 0;
std::deque<int> typed_keys;

void accept_palette(const RGB*, int, int, int) {}

// Only what the drawing and palette code looks at: the size and a palette hook.
GFX_DRIVER stand_in_driver = {};

int queued_keypressed() { return typed_keys.empty() ? FALSE : TRUE; }

// Waiting takes passes itself, so a later step can supply the key; if none ever does, the idle
// limit ends the wait.
int queued_readkey() {
  while (typed_keys.empty()) yield_pass();
  int k = typed_keys.front();
  typed_keys.pop_front();
  return k;
}

void run_script_step() {
  ++passes;
  if (next_step < script.size()) {
    apply_input(script[next_step++]);
    return;
  }
  // Idle passes add up until script_input or reset_input clears them, and the first one past the
  // limit aborts.
  if (++idle_passes > kIdlePassLimit) {
    std::fprintf(stderr, "input script ran out: the loop under test never ended (%d passes)\n",
                 passes);
    std::abort();
  }
}

}  // namespace

InputStep mouse_at(int x, int y, int buttons) {
  InputStep s;
  s.mouse_x = x;
  s.mouse_y = y;
  s.mouse_b = buttons;
  return s;
}

InputStep key_press(int scancode, int ascii) {
  InputStep s;
  s.key_down = scancode;
  // The scancode sits above the low byte, so a key with ASCII 0 still gives a non-zero value and
  // is queued.
  s.typed = scancode << 8 | ascii;
  return s;
}

InputStep key_release(int scancode) {
  InputStep s;
  s.key_up = scancode;
  return s;
}

InputStep nothing() { return InputStep(); }

InputStep stick_at(int x, int y) {
  InputStep s;
  s.stick_x = x;
  s.stick_y = y;
  return s;
}

namespace {

void set_axis(JOYSTICK_AXIS_INFO& axis, int direction) {
  // Sets the analogue and digital readings together: -1 gives pos -127 with d1 set and d2 clear.
  axis.pos = direction * 127;
  axis.d1 = direction < 0;
  axis.d2 = direction > 0;
}

}  // namespace

void start_headless() {
  static bool started = false;
  if (started) return;
  started = true;
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "cannot start the library headless\n");
    std::abort();
  }
  // The depth must be set before create_bitmap, which makes the screen in the current colour
  // depth.
  set_color_depth(8);
  stand_in_driver.name = stand_in_driver.desc = stand_in_driver.ascii_name = "headless";
  stand_in_driver.set_palette = accept_palette;
  stand_in_driver.w = kScreenWidth;
  stand_in_driver.h = kScreenHeight;
  gfx_driver = &stand_in_driver;
  screen = create_bitmap(kScreenWidth, kScreenHeight);
  clear_bitmap(screen);
  install_keyboard_hooks(queued_keypressed, queued_readkey);
  pass_hook = run_script_step;
}

void reset_input() {
  script.clear();
  next_step = 0;
  passes = 0;
  idle_passes = 0;
  typed_keys.clear();
  mouse_x = 0;
  mouse_y = 0;
  mouse_b = 0;
  for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
  set_axis(joy[0].stick[0].axis[0], 0);
  set_axis(joy[0].stick[0].axis[1], 0);
}

void apply_input(const InputStep& step) {
  if (step.mouse_x != kKeep) mouse_x = step.mouse_x;
  if (step.mouse_y != kKeep) mouse_y = step.mouse_y;
  if (step.mouse_b != kKeep) mouse_b = step.mouse_b;
  // Zero is a real position for the pointer and stick, hence kKeep there, while for keys it means
  // none. A step naming the same key for both leaves it up.
  if (step.key_down) key[step.key_down] = 1;
  if (step.key_up) key[step.key_up] = 0;
  if (step.typed) typed_keys.push_back(step.typed);
  if (step.stick_x != kKeep) set_axis(joy[0].stick[0].axis[0], step.stick_x);
  if (step.stick_y != kKeep) set_axis(joy[0].stick[0].axis[1], step.stick_y);
}

// Replaces the steps only: keys still queued, held input and the pass count carry over from
// before.
void script_input(const std::vector<InputStep>& steps) {
  script = steps;
  next_step = 0;
  idle_passes = 0;
}

int input_passes() { return passes; }

bool script_done() { return next_step >= script.size(); }

bool load_run_datafiles() {
  static bool loaded = false;
  if (loaded) return true;
  std::string dir = RUN_DIR;
  // Looks for every file before changing directory, so a missing one returns false instead of
  // reaching the loader, which would stop the program.
  for (const char* name : kDatafileNames) {
    if (access((dir + "/" + name).c_str(), R_OK) != 0) return false;
  }
  char here[4096];
  if (!getcwd(here, sizeof here)) return false;
  if (chdir(dir.c_str()) != 0) return false;
  load_datafiles();  // stops the program with a message naming a faulty file
  loaded = chdir(here) == 0;
  return loaded;
}
