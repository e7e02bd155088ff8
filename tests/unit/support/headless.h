// Headless Allegro for the unit tests, and a scripted mouse and keyboard.
//
// start_headless() (idempotent; HeadlessTest::SetUp calls it) sets up the
// library with no devices: install_allegro(SYSTEM_NONE, &errno, atexit),
// set_color_depth(8), a cleared 640x480 memory bitmap as `screen`, and a
// stand-in graphics driver so SCREEN_W/SCREEN_H read 640x480 and palette
// calls (set_pallete, fade_in, fade_out) are accepted. No datafile is loaded
// unless a test asks for load_run_datafiles().
//
// Input: the game reads mouse_x, mouse_y, mouse_b and key[], and takes keys
// with keypressed()/readkey(). A test sets the starting state with
// apply_input(), then gives script_input() a list of steps; every
// yield_pass() of the code under test (one per pass of its polling loop)
// applies the next step. Each step may move the pointer, set the buttons,
// press or release a key in key[], queue one key for readkey() and push the
// joystick's stick (joy[0], as a pad's d-pad reaches it):
//
//   apply_input(mouse_at(20, 20, 1));                  // left button down inside
//   script_input({mouse_at(200, 20, 1), mouse_at(200, 20, 0)});  // drag off, release
//   EXPECT_FALSE(button.poll());
//
//   script_input({key_press(KEY_ENTER, '\r')});        // key[KEY_ENTER] down + queued key
//
// When the script has run out, the state stays as it is; a loop that still
// has not ended after 100000 further passes stops the program with a message
// instead of hanging the test. input_passes() counts the passes taken.
// reset_input() (run by HeadlessTest::SetUp) releases everything and empties
// the script and the key queue.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

constexpr int kKeep = -1000;  // a step field that leaves the state as it is

struct InputStep {
  int mouse_x = kKeep;
  int mouse_y = kKeep;
  int mouse_b = kKeep;  // bit 0 left, bit 1 right
  int key_down = 0;     // KEY_* set in key[] (0 none)
  int key_up = 0;       // KEY_* cleared in key[] (0 none)
  int typed = 0;        // readkey() value queued: scancode << 8 | ASCII (0 none)
  int stick_x = kKeep;  // joy[0]'s stick: -1, 0 or 1 on each axis (y grows downwards)
  int stick_y = kKeep;
};

InputStep mouse_at(int x, int y, int buttons);
InputStep key_press(int scancode, int ascii = 0);  // key[] down and the key queued
InputStep key_release(int scancode);
InputStep nothing();  // one pass with no change
InputStep stick_at(int x, int y);  // the stick (a pad's d-pad) pushed, or centred by 0, 0

void start_headless();
void reset_input();
void apply_input(const InputStep& step);
void script_input(const std::vector<InputStep>& steps);
int input_passes();
bool script_done();

// Loads the twelve datafiles of RUN_DIR into the game's handles (once).
// False when any of them is missing there (the test should skip).
bool load_run_datafiles();

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_headless();
    reset_input();
    clear_bitmap(screen);
  }
};
